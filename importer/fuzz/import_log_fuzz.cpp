// IMPORTED.DAT as a damaged or foreign data drive may hold it: any text reads as the entries it
// holds; written back with an import's entries it keeps every other entry and gains the new
// ones; and shown in a message it is printable text.

#include <cstdint>

#include "formats/fuzz/fuzz_check.h"
#include "formats/printable_text.h"
#include "importer/import_log.h"
#include "importer/statement_text.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::vector<ImportLogEntry> entries = readImportLog(text);
    for (const ImportLogEntry& entry : entries) {
        fuzz::require(entry.accountId.size() == 2 && entry.fingerprint.size() == 16);
        fuzz::require(entry.kind == 'A' || entry.kind == 'M');
    }

    // The import takes the first entry's transaction again, and one that is new.
    std::vector<ImportLogEntry> added{{"ZZ", "0123456789abcdef", 'A', 7, 100}};
    if (!entries.empty()) added.insert(added.begin(), {entries[0].accountId, entries[0].fingerprint, 'M', 1, 5});
    std::size_t kept = 0;
    for (const ImportLogEntry& entry : entries) {
        bool replaced = false;
        for (const ImportLogEntry& next : added)
            replaced = replaced || (entry.accountId == next.accountId &&
                                    entry.fingerprint == next.fingerprint);
        if (!replaced) ++kept;
    }
    const std::vector<ImportLogEntry> after = readImportLog(importLogWithEntries(text, added));
    fuzz::require(after.size() == kept + added.size());
    fuzz::require(after.back() == added.back());

    const std::string shown = printableText(text);
    for (char c : shown) fuzz::require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    fuzz::require(validUtf8(shown));
    return 0;
}
