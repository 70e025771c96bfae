// BUDGETyy.DAT as a damaged disk may hold it: the input is read as a whole file and, laid over
// a sound file at a place its first bytes choose, as a file damaged in part. A file that reads
// is one whose amounts fit, and what is written of it reads back the same.

#include <cstdint>
#include <string>

#include "formats/budget_file.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

namespace {

void readAndWriteBack(std::string_view text) {
    const BudgetRead read = readBudgetFile(text, 2026);
    fuzz::require(read.budget.has_value() != !read.problem.empty());
    if (!read.budget) return;
    fuzz::require(budgetAmountsFit(*read.budget));
    const std::string written = budgetFileText(*read.budget);
    const BudgetRead again = readBudgetFile(written, 2026);
    fuzz::require(again.budget.has_value());
    fuzz::require(budgetFileText(*again.budget) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw = fuzz::asText(data, size);
    readAndWriteBack(raw);
    if (size < 2 || size > kBudgetFileLength) return 0;
    std::string file = budgetFileText(newBudgetYear(2026));
    const std::size_t at = (static_cast<std::size_t>(data[0]) << 8 | data[1]) *
                           kBudgetRecordLength / 64 % (kBudgetFileLength - size + 2);
    file.replace(at, size - 2, raw.substr(2));
    readAndWriteBack(file);
    return 0;
}
