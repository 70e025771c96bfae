#pragma once
// The pick lists that F5 opens in the transaction forms: the paged index code list (TRCAT.DAT
// and ALCAT.DAT) and the list of the fifteen accounts. Each draws its box over the work area,
// returns the choice or nothing, and puts back the screen and the help line it covered.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/context/program_context.h"
#include "formats/code_lists.h"

namespace homefin {

// Kept by the program between openings: the index list reopens on the page shown last.
struct IndexPickPosition {
    int pageIndex = 0;  // into IndexPickList::pages; the first page at program start
};

// The four-digit code of the chosen entry, or nothing on Esc (the field keeps its value). An
// entry that holds no code (the blank items of a short file) cannot be chosen.
std::optional<std::string> pickIndexCode(ProgramContext& context, const IndexPickList& list,
                                         IndexPickPosition& position);

// An account's line in the account pick list: the ID, a blank and the 20-character name.
std::string accountPickLine(std::string_view accountRecord);

// The two-character ID of the chosen account, or nothing on Esc. `lines` are the pick-list
// lines of the slots in slot order; an empty slot cannot be chosen.
std::optional<std::string> pickAccount(ProgramContext& context, std::span<const std::string> lines);

}  // namespace homefin
