#pragma once
// IMPORTED.DAT on the data drive: what earlier imports did with each statement transaction, so
// that the same statement imported again adds and changes nothing. One line an entry:
//
//   "ID",FINGERPRINT,A,RECORD,CENTS      the transaction was added as record RECORD
//   "ID",FINGERPRINT,M,RECORD,CENTS      it matched record RECORD, which it marked cleared
//
// An entry counts only while the register still shows what it says (the record exists, is the
// account's, holds the amount, and for a match is cleared): an import cut short by a kill before
// its records were counted leaves entries that do not count, and the next import adds those
// transactions again instead of skipping them; their new entries take the old ones' place.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/data_files.h"

namespace homefin {

struct ImportLogEntry {
    std::string accountId;
    std::string fingerprint;  // 16 hexadecimal digits
    char kind = 'A';          // 'A' added, 'M' matched
    int record = 0;
    std::int64_t cents = 0;  // the record's amount field
    friend bool operator==(const ImportLogEntry&, const ImportLogEntry&) = default;
};

std::vector<ImportLogEntry> readImportLog(std::string_view text);
// The log `text` as an import writes it back with its new entries: one line per transaction.
// Every line stays as it stands except an earlier entry of a transaction the import takes
// again (it did not hold: a kill cut that import short, or the record changed since), which
// the new entry replaces; a last line cut short is ended; the new lines follow.
std::string importLogWithEntries(std::string_view text, const std::vector<ImportLogEntry>& added);
std::string importLogLine(const ImportLogEntry& entry);  // with CR LF
void appendImportLogLine(std::string& out, const ImportLogEntry& entry);

// Whether the register (records 1 to N, 128 bytes each, one after the other) still shows what
// the entry says.
bool entryHolds(const ImportLogEntry& entry, std::string_view records);

}  // namespace homefin
