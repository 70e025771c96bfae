#pragma once
// The search dialogue: all transactions or a search by lower and upper limits, the clearance
// questions, and the scan that writes the new last search.

#include <optional>

#include "programs/regfind/regfind_session.h"

namespace homefin::regfind {

// "NO TRANSACTIONS FOUND" until Enter; false when the program is asked to end instead.
bool noTransactionsFound(ProgramContext& context);

// From clearing the criteria to a search with matches: the number of matches, or nothing when
// the user left REGFIND (Esc at one of the questions).
std::optional<int> searchDialogue(Session& session);

}  // namespace homefin::regfind
