#pragma once
// A bank's CSV export read by the columns its rules file names (csv_rules.h).

#include <string_view>

#include "importer/csv_rules.h"
#include "importer/statement.h"

namespace homefin {

StatementResult readCsv(std::string_view text, const CsvRules& rules);

}  // namespace homefin
