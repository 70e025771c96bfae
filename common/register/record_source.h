#pragma once
// "All transactions or the last search": the records a program works through. All is records 1
// to N of the register; the last search is the record numbers the last search stored (the
// first field-3 entries of LSTSEARC.DAT, in the order they were found). An entry is held to
// what the files really hold: no more entries than the file has, and an entry that names no
// record 1 to N (a stale or damaged file) is skipped, never read as a transaction.

#include <string>
#include <string_view>
#include <vector>

#include "common/context/program_context.h"
#include "common/widgets/list_window.h"
#include "formats/data_files.h"

namespace homefin {

// The files of a last search: its entries and the counter file whose field 3 counts them.
struct LastSearchFiles {
    std::string entries;
    std::string counters;
};
inline const LastSearchFiles kTransactionLastSearch{kLastSearchFile, kCounterFile};
inline const LastSearchFiles kAssetLastSearch{kAssetSearchFile, kAssetCounterFile};

enum class RecordScope { All, LastSearch };
// The answer to "ALL OR LAST SEARCH?(A/L)" (also as the block's searchScope): "L" is the last
// search, anything else all records.
RecordScope recordScopeOf(std::string_view answer);

struct RecordSource {
    RecordScope scope = RecordScope::All;
    int recordCount = 0;          // N, the records of the register that can be trusted
    std::vector<int> lastSearch;  // RecordScope::LastSearch: the record numbers, each 1 to N

    // How many records the source holds, and the record number at a position 1 to size()
    // (0 outside).
    int size() const {
        return scope == RecordScope::All ? (recordCount > 0 ? recordCount : 0)
                                         : static_cast<int>(lastSearch.size());
    }
    bool empty() const { return size() == 0; }
    int recordNumber(int position) const {
        if (position < 1 || position > size()) return 0;
        return scope == RecordScope::All ? position
                                         : lastSearch[static_cast<std::size_t>(position - 1)];
    }
};

// The first `storedCount` entries of the last-search file (no more than the file holds), the
// ones outside 1 to recordCount left out. A missing file holds none. False after a trapped
// error (the error box has been shown; the caller asks for the disk and reads again).
bool readLastSearch(ProgramContext& context, int channel, int storedCount, int recordCount,
                    std::vector<int>& entries,
                    const LastSearchFiles& files = kTransactionLastSearch);

// The source for a scope. `recordCount` is the trusted N (see trustedRecordCount) and
// `storedCount` field 3 of the counter record; the last search is read on `channel` (closed
// again), asking for the data disk and reading again after a failure.
RecordSource loadRecordSource(ProgramContext& context, int channel, RecordScope scope,
                              int recordCount, int storedCount,
                              const LastSearchFiles& files = kTransactionLastSearch);

// The list window row of the record at a position of the source: its number, the record read
// from TRANSACT.DAT (open on `channel` with 128-byte records; a failed read asks for the data
// disk and reads again) and its list line.
ListRow sourceListRow(ProgramContext& context, int channel, const RecordSource& source,
                      int position);

}  // namespace homefin
