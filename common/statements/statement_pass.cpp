/*
 * Runs the records of a source through addRecord, which does all the counting. Both functions
 * build the slot table once, open the reader and hand readSourcePass a restart step and a record
 * step; they differ in where the result lives and whether category months are kept.
 */
#include "common/statements/statement_pass.h"

#include "common/register/register_reader.h"

namespace homefin::statements {

IncomeStatement collectStatement(ProgramContext& context, int channel, const RecordSource& source,
                                 const AccountTable& accounts, const StatementPeriod& period) {
    const SlotLookup slots(accounts);
    RegisterReader reader(context, channel);
    reader.open();
    IncomeStatement statement;
    statement.period = period;
    readSourcePass(
        reader, source,
        [&] {
            // A fresh statement also loses its period, so that is set again before any record is
            // counted.
            statement = IncomeStatement{};
            statement.period = period;
        },
        [&](int number, std::string_view record) { addRecord(statement, slots, number, record); });
    return statement;
}

void collectMonthlyStatement(ProgramContext& context, int channel, const RecordSource& source,
                             const AccountTable& accounts, const StatementPeriod& period,
                             MonthlyStatement& result) {
    const SlotLookup slots(accounts);
    RegisterReader reader(context, channel);
    reader.open();
    auto restart = [&] {
        result.statement = IncomeStatement{};
        result.statement.period = period;
        result.months = CategoryMonths{};
    };
    // The caller owns the result and may pass one already filled, so it is emptied before the
    // first record.
    restart();
    readSourcePass(reader, source, restart, [&](int number, std::string_view record) {
        addRecord(result.statement, result.months, slots, number, record);
    });
}

}  // namespace homefin::statements
