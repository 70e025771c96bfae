// A batch a kill left in TRANSACT.JNL on a data drive the user may not write (a read-only
// directory and files, the programs run as a user the permissions bind): the real programs in a
// real terminal say so on the message line. The reader goes on without the batch after Esc; the
// writer waits, and once the drive can be written a key finishes the batch and opens the
// register with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/register_journal.h"
#include "formats/transaction_record.h"
#include "tests/support/real_faults.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using UnfinishedBatchInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;

const std::string kUnfinishedBatch =
    "UNFINISHED BATCH ON WRITE-PROTECTED DISK B: UNPROTECT IT, PRESS THE ENTER KEY";

std::string cheque(int n, std::int64_t balance) {
    return testing::storedRecord("01", std::to_string(1000 + n), "070426",
                                 "PAYEE " + std::to_string(n), 2500, balance);
}

TEST_F(UnfinishedBatchInTerminal, AReaderAndAWriterNameTheWriteProtectionAndTheBatchFollowsLater) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the programs as another user";
    home.copyPrograms({"REGADD.PRG", "REGPRINT.PRG"});
    home.standInProgram("REGHUB.PRG");
    testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", 97500}}},
                                {cheque(1, 97500)});
    // The batch of cheque 2 a kill stopped before it reached the register.
    RegisterJournal batch;
    batch.records = {{2, cheque(2, 95000)}};
    batch.recordCount = 2;
    batch.balances = {{1, 95000, "07/04/26"}};
    home.write('B', kJournalFile, encodeJournal(batch));
    home.write('B', ".homefin.lock", "");
    // The way to the home for the other user; the programs' copies and files on A stay root's.
    testing::openTheWay({home.path().parent_path(), home.path(), home.drive('A')});
    testing::protectDrive(home.drive('B'), true);
    const std::string registerBefore = home.read('B', "TRANSACT.DAT");
    const std::map<std::string, std::string> environment{{"HOMEFIN_HOME", home.path().string()},
                                                         {"HOMEFIN_DATE", "07-04-26"}};
    auto asNobody = [&](const char* program) {
        return testing::asNobody(home.drive('A') / program);
    };

    {
        // The report reads: it says what the register it shows lacks, and goes on after Esc.
        TmuxSession session(asNobody("REGPRINT.PRG"), environment);
        ASSERT_TRUE(session.waitForText(kUnfinishedBatch)) << testing::screenText(session);
        ASSERT_TRUE(session.waitForText("<Enter> TRY AGAIN  <Esc> SHOW THE REGISTER WITHOUT IT"));
        session.sendKeys({"Escape"});
        ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR LAST SEARCH?(A/L)"))
            << testing::screenText(session);
    }
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), registerBefore);
    ASSERT_TRUE(fs::exists(home.drive('B') / kJournalFile));

    // The entry program writes: it asks for the protection to go before anything else.
    TmuxSession session(asNobody("REGADD.PRG"), environment);
    ASSERT_TRUE(session.waitForText(kUnfinishedBatch)) << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("<Esc> MENU"));
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), registerBefore);
    testing::protectDrive(home.drive('B'), false);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("DO YOU WANT TO USE AUTOMATIC TRANSACTIONS?(Y/N)"))
        << testing::screenText(session);
    EXPECT_FALSE(fs::exists(home.drive('B') / kJournalFile));
    EXPECT_EQ(decodeCounters(home.read('B', "TRECORD.CNT")).records, 2);
    EXPECT_EQ(transactionField(testing::recordAt(home.read('B', "TRANSACT.DAT"), 2), kPayeeField)
                  .substr(0, 7),
              "PAYEE 2");
    EXPECT_EQ(accountBalance(home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength), 1),
              95000);
}

}  // namespace
}  // namespace homefin
