// The income statement's pass over a full register (32767 records, six category splits each,
// income and expenses) beside a bare loop that reads the same file in the same blocks and adds
// each split's amount to its category.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "common/register/account_table.h"
#include "common/register/record_source.h"
#include "formats/index_codes.h"
#include "formats/transaction_record.h"
#include "platform/memory_console.h"
#include "common/statements/statement_pass.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

struct Register {
    testing::TempDrives drives;
    Settings settings = defaultSettings(drives.root());
    HandoverBlock block = defaultBlock(settings);

    explicit Register(std::int64_t size) {
        std::vector<std::string> records;
        records.reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            std::vector<std::pair<std::int64_t, int>> splits;
            for (int split = 0; split < kSplitCount; ++split)
                splits.push_back(
                    {100 + i % 997, categoryCodeOfSequence((i + split * 23) % 140 + 1)});
            const std::string date = (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "1526";
            records.push_back(testing::recordWithSplits(splits, "PAYEE " + std::to_string(i), date,
                                                        i % 3 == 0 ? "06" : "01",
                                                        i % 4 == 0 ? "d" : "101"));
        }
        testing::layTransactionDisk(
            drives, {{1, {"01", "FIRST CHECKING", 0}}, {6, {"06", "VISA", 0}}}, records);
    }
};

void statementPass(benchmark::State& state) {
    Register disk(state.range(0));
    MemoryConsole console;
    ProgramContext context{ProgramId::IncomeStatement, console, disk.drives.drives(), disk.block,
                           disk.settings};
    const AccountTable accounts = loadAccountTable(context, 2);
    const statements::StatementPeriod period = *statements::statementPeriod("01/01/26", "12/31/26");
    RecordSource source;
    source.recordCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const statements::IncomeStatement statement =
            statements::collectStatement(context, 1, source, accounts, period);
        benchmark::DoNotOptimize(statement.categories[0].income);
    }
}

// The bare loop: the file in blocks of 255 records, each split's code turned into its category
// and its amount (seven characters) read and added there.
void bareLoop(benchmark::State& state) {
    Register disk(state.range(0));
    const std::string path = (disk.drives.directory('B') / "TRANSACT.DAT").string();
    const int count = static_cast<int>(state.range(0));
    constexpr std::size_t kBlock = 255 * kTransactionLength;
    std::string block(kBlock, ' ');
    for (auto _ : state) {
        std::array<std::int64_t, kCategoryCount> sums{};
        std::FILE* file = std::fopen(path.c_str(), "rb");
        int recordNumber = 0;
        std::size_t got = 0;
        while (recordNumber < count && (got = std::fread(block.data(), 1, kBlock, file)) > 0) {
            for (std::size_t offset = 0; offset + kTransactionLength <= got && recordNumber < count;
                 offset += kTransactionLength) {
                ++recordNumber;
                const char* record = block.data() + offset;
                for (int split = 0; split < kSplitCount; ++split) {
                    const char* code = record + kTransactionFields[splitIndexField(split)].offset;
                    const int value = (code[0] - '0') * 1000 + (code[1] - '0') * 100 +
                                      (code[2] - '0') * 10 + (code[3] - '0');
                    const int sequence = categorySequence(value);
                    if (sequence == 0) continue;
                    const char* amount = record + kTransactionFields[splitAmountField(split)].offset;
                    std::int64_t cents = 0;
                    for (int i = 0; i < 7; ++i)
                        if (amount[i] >= '0' && amount[i] <= '9') cents = cents * 10 + (amount[i] - '0');
                    sums[static_cast<std::size_t>(sequence - 1)] += cents;
                }
            }
        }
        std::fclose(file);
        benchmark::DoNotOptimize(sums[0]);
    }
}

const bool registered = [] {
    bench::registerOperation("IN.PRG income statement (beside a bare loop over the file)",
                             bench::kRegisterSizes, statementPass, bareLoop);
    return true;
}();

}  // namespace
}  // namespace homefin
