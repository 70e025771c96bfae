#pragma once
// Statements in the Quicken interchange format: a "!Type:Bank" or "!Type:CCard" section of
// records, each a line per field (D date, T or U amount, N number, P payee, M memo, L category,
// C cleared status, A address; S, E and $ for each split) and "^" at its end.

#include <string_view>

#include "importer/statement.h"

namespace homefin {

StatementResult readQif(std::string_view text);

}  // namespace homefin
