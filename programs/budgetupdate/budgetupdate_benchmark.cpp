// BT.PRG's pass over a full register (32767 records, six category splits each, income and
// expenses, all twelve months) beside a bare loop that reads the same file in the same blocks
// and adds each split's amount to its category and month.

#include <array>
#include <memory>
#include <string>

#include "common/register/account_table.h"
#include "common/register/record_source.h"
#include "common/statements/statement_pass.h"
#include "formats/index_codes.h"
#include "formats/transaction_record.h"
#include "platform/memory_console.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/statement_register.h"

namespace homefin {
namespace {

using Register = testing::StatementRegister;

void updatePass(benchmark::State& state) {
    Register disk(state.range(0));
    MemoryConsole console;
    ProgramContext context{ProgramId::BudgetUpdate, console, disk.drives.drives(), disk.block,
                           disk.settings};
    const AccountTable accounts = loadAccountTable(context, 2);
    const statements::StatementPeriod period =
        *statements::statementPeriod("01/01/26", "12/31/26");
    RecordSource source;
    source.recordCount = static_cast<int>(state.range(0));
    auto result = std::make_unique<statements::MonthlyStatement>();
    for (auto _ : state) {
        statements::collectMonthlyStatement(context, 1, source, accounts, period, *result);
        benchmark::DoNotOptimize(result->months.categories[0][0].income);
    }
}

// The bare loop: each split's amount added to its category and month.
void bareLoop(benchmark::State& state) {
    Register disk(state.range(0));
    const std::string path = (disk.drives.directory('B') / "TRANSACT.DAT").string();
    auto sums = std::make_unique<std::array<std::array<std::int64_t, 12>, kCategoryCount>>();
    for (auto _ : state) {
        *sums = {};
        testing::bareSplitPass(path, static_cast<int>(state.range(0)),
                               [&](int sequence, int month, std::int64_t cents) {
                                   (*sums)[static_cast<std::size_t>(sequence - 1)]
                                          [static_cast<std::size_t>(month)] += cents;
                               });
        benchmark::DoNotOptimize((*sums)[0][0]);
    }
}

const bool registered = [] {
    bench::registerOperation("BT.PRG update of actual amounts (beside a bare loop over the file)",
                             bench::kRegisterSizes, updatePass, bareLoop);
    return true;
}();

}  // namespace
}  // namespace homefin
