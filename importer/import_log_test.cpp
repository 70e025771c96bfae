#include "importer/import_log.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

// The log written back with an import's entries: the lines it holds stay byte for byte except
// the entries of the transactions the import takes again; a last line a kill cut short is ended
// so that it still reads as it did and the first new line is not glued to it.
TEST(ImportLog, WrittenBackItKeepsItsLinesAndReplacesOnlyWhatIsTakenAgain) {
    const ImportLogEntry again{"CH", "00A1B2C3D4E5F607", 'A', 4, 4500};
    const std::string newLine = importLogLine(again);
    const std::string old = "\"CH\",00A1B2C3D4E5F607,A,1,4500\r\n";    // replaced
    const std::string card = "\"VI\",00A1B2C3D4E5F607,A,2,4500\r\n";   // another account's
    const std::string other = "\"CH\",1122334455667788,M,3,250000\r\n";  // another transaction
    struct Case {
        const char* what;
        std::string log;
        std::string written;
    } cases[] = {
        {"no log yet", "", newLine},
        {"an entry of the transaction", card + old + other, card + other + newLine},
        {"the entry twice, as a doubled log held it", old + other + old, other + newLine},
        {"a damaged line", "damaged\r\n" + other, "damaged\r\n" + other + newLine},
        {"a last line cut short", other + "\"CH\",11", other + "\"CH\",11\r\n" + newLine},
        {"a last line cut between its CR and LF", "\"CH\",1122334455667788,M,3,250000\r",
         other + newLine},
        {"lines ended by LF alone", "\"CH\",1122334455667788,M,3,250000\n",
         "\"CH\",1122334455667788,M,3,250000\n" + newLine},
    };
    for (const Case& c : cases) {
        const std::string written = importLogWithEntries(c.log, {again});
        EXPECT_EQ(written, c.written) << c.what;
        // What counted before still counts, the taken entry once.
        std::size_t before = 0;
        for (const ImportLogEntry& entry : readImportLog(c.log))
            if (entry.fingerprint != again.fingerprint || entry.accountId != again.accountId)
                ++before;
        EXPECT_EQ(readImportLog(written).size(), before + 1) << c.what;
    }
}

}  // namespace
}  // namespace homefin
