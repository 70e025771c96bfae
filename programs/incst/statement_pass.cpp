/*
 * Builds an income statement by reading the chosen register records in order and adding each one,
 * and starts the whole pass again whenever the reader's retry count moves.
 */
#include "programs/incst/statement_pass.h"

#include "common/register/register_reader.h"

namespace homefin::incst {

IncomeStatement collectStatement(ProgramContext& context, int channel, const RecordSource& source,
                                 const AccountTable& accounts, const StatementPeriod& period) {
    const SlotLookup slots(accounts);
    RegisterReader reader(context, channel);
    reader.open();
    for (;;) {
        // Made anew for each pass, so records added before a retry are not counted twice.
        IncomeStatement statement;
        statement.period = period;
        const int retries = reader.retries();
        const int count = source.size();
        const bool whole = source.scope == RecordScope::All;
        for (int position = 1; position <= count; ++position) {
            const int number = whole ? position : source.recordNumber(position);
            const std::string_view record = reader.record(number);
            // Leaves before this record is added; the same comparison below then fails and a new
            // pass starts.
            if (reader.retries() != retries) break;
            addRecord(statement, slots, number, record);
        }
        if (reader.retries() == retries) return statement;
    }
}

}  // namespace homefin::incst
