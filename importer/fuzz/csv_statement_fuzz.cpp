// A CSV export and the rules file that says how to read it, as a user may have written them:
// the input is the rules, a zero byte, then the rows (without a zero byte, rows read by the
// rules of a common export). Rules give rules or a reason naming their line; rows give a
// statement or the reason they are refused.

#include <cstdint>
#include <string_view>

#include "importer/csv_reader.h"
#include "importer/csv_rules.h"
#include "importer/fuzz/statement_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const std::size_t cut = input.find('\0');
    const std::string_view rulesText = cut == std::string_view::npos ? "" : input.substr(0, cut);
    const std::string_view rows = cut == std::string_view::npos ? input : input.substr(cut + 1);

    CsvRules rules;
    rules.dateColumn = 1;
    rules.payeeColumn = 2;
    rules.amountColumn = 3;
    if (cut != std::string_view::npos) {
        const CsvRulesResult read = readCsvRules(rulesText);
        fuzz::require(read.rules.has_value() == read.error.empty());
        if (!read.rules) return 0;
        rules = *read.rules;
    }
    fuzz::requireSoundResult(readCsv(rows, rules));
    return 0;
}
