// The income statement's pass over a full register (32767 records, six category splits each,
// income and expenses) beside a bare loop that reads the same file in the same blocks and adds
// each split's amount to its category.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/register/account_table.h"
#include "common/register/record_source.h"
#include "formats/index_codes.h"
#include "formats/transaction_record.h"
#include "platform/memory_console.h"
#include "common/statements/statement_pass.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/statement_register.h"

namespace homefin {
namespace {

using Register = testing::StatementRegister;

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
    for (auto _ : state) {
        std::array<std::int64_t, kCategoryCount> sums{};
        testing::bareSplitPass(path, static_cast<int>(state.range(0)),
                               [&](int sequence, int, std::int64_t cents) {
                                   sums[static_cast<std::size_t>(sequence - 1)] += cents;
                               });
        benchmark::DoNotOptimize(sums[0]);
    }
}

// Initialising this constant registers the operation before main begins; its value is not used for
// anything else.
const bool registered = [] {
    bench::registerOperation("IN.PRG income statement (beside a bare loop over the file)",
                             bench::kRegisterSizes, statementPass, bareLoop);
    return true;
}();

}  // namespace
}  // namespace homefin
