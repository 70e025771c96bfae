#pragma once
// What the three functions of REGBAL share: the program context, the form tables, the
// register's counters as the start-up found them, and the channels of the files.

#include <optional>
#include <string_view>

#include "common/context/program_context.h"
#include "common/register/record_source.h"
#include "common/register/register_reader.h"
#include "formats/counters.h"
#include "formats/form_description.h"

namespace homefin::regbal {

// The channels of the files; the highest stays free for the memo pad.
constexpr int kTransactionChannel = 1;
constexpr int kCounterChannel = 2;
constexpr int kWorkChannel = 3;  // REGFIND.DAT, GENERAL.INF, LSTSEARC.DAT

struct Session {
    ProgramContext& context;
    FormDescription form;
    RecordCounters counters;
    int recordCount = 0;  // N, held to the records TRANSACT.DAT holds
};

// Reads TRECORD.CNT again (the data-disk prompt and a retry after a failure) and holds the
// record count to what the register holds.
void rereadCounters(Session& session);

// "ALL TRANSACTIONS OR LAST SEARCH?(A/L)": the records chosen, nothing after Esc.
std::optional<RecordSource> chooseRecords(Session& session);

// Calls `use` with the number and the 128 characters of every record of the source, in order,
// reading the register in large blocks. (A template: the passes call it for every record.)
template <typename Use>
void forEachRecord(Session& session, const RecordSource& source, Use&& use) {
    RegisterReader reader(session.context, kTransactionChannel);
    for (int position = 1; position <= source.size(); ++position) {
        const int number = source.recordNumber(position);
        use(number, reader.record(number));
    }
}

}  // namespace homefin::regbal
