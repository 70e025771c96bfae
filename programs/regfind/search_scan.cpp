/*
 * Tests each record of a prepared range against the limits and hands the matching numbers to a
 * callback; scanRegister's callback feeds the last-search writer.
 */
#include "programs/regfind/search_scan.h"

#include "common/register/last_search_writer.h"
#include "common/register/register_reader.h"

namespace homefin::regfind {

void scanRange(ProgramContext& context, const PreparedSearch& search, int transactionChannel,
               const std::function<void(int recordNumber)>& onMatch) {
    RegisterReader reader(context, transactionChannel);
    reader.open();
    // A range that starts below 1, or whose last number is below its first, reads no record.
    for (int number = search.range.first; number >= 1 && number <= search.range.last; ++number)
        if (search.matches(reader.record(number))) onMatch(number);
}

int scanRegister(ProgramContext& context, const PreparedSearch& search, int transactionChannel,
                 int searchChannel) {
    LastSearchWriter matches(context, searchChannel);
    scanRange(context, search, transactionChannel, [&](int number) { matches.add(number); });
    return matches.finish();
}

}  // namespace homefin::regfind
