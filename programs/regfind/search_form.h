#pragma once
// The search form loop: the eight criteria of one set of limits (lower or upper) typed into a
// transaction form drawn from a given row. Each field is checked when it is left, whatever key
// left it; a field that fails is edited again.

#include "programs/regfind/regfind_session.h"

namespace homefin::regfind {

enum class SearchFormEnd {
    Begin,   // F1: start the search
    Escape,  // Esc
    Above,   // Up from the first field
    Below,   // past the last field
};

// Edits `limits` in the form whose top line is at `topRow`, from its first field. A lower
// account or payee accepted while the upper one is blank is copied into session.criteria.upper
// and shown in the upper form.
SearchFormEnd runSearchForm(Session& session, SearchLimits& limits, int topRow);

// Shows a set of limits in the form from `topRow`.
void showLimits(Session& session, const SearchLimits& limits, int topRow);

}  // namespace homefin::regfind
