// REGBAL's start-up, shared by its three functions: the data-disk check and an empty register.

#include "programs/regbal/regbal_test_fixture.h"

namespace homefin::regbal {
namespace {

struct RegbalStartTest : RegbalTest {};

TEST_F(RegbalStartTest, AnEmptyRegisterHasNoDataToWorkOn) {
    lay({{1, {"01", "CHECKING", 0}}}, {});
    for (Function function : {Function::Analyze, Function::Reconcile, Function::BalanceForward}) {
        // With no keys the script runs out at the message, which stays on the console to be
        // checked; the second run supplies the key that leaves it.
        run(function, "");
        EXPECT_EQ(message(), "NO DATA FOUND - PRESS ANY KEY TO CONTINUE");
        EXPECT_EQ(run(function, "x"), kToMenu);
    }
}

TEST_F(RegbalStartTest, AMissingDataDiskIsAskedForUntilEsc) {
    lay({{1, {"01", "CHECKING", 0}}}, {storedRecord("01", "d", "030126", "A", 100, 0)});
    const std::string registerFile = transactions();
    std::filesystem::remove(drives.directory('B') / "TRANSACT.DAT");
    run(Function::Analyze, "");
    EXPECT_EQ(message(), "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
    EXPECT_EQ(run(Function::Analyze, "{Esc}"), kToMenu);
    // Giving up at the prompt must not leave a newly created register behind.
    EXPECT_FALSE(drives.exists('B', "TRANSACT.DAT"));

    // The disk goes in at the prompt; any key tries again.
    console.onKey = [&](const std::string&) { drives.write('B', "TRANSACT.DAT", registerFile); };
    // The callback puts the file back as Enter is read, so the repeated check finds it and the
    // start-up goes on to the first question.
    run(Function::Analyze, "{Enter}");
    EXPECT_EQ(message(), "ALL TRANSACTIONS OR LAST SEARCH?(A/L)");
}

TEST_F(RegbalStartTest, ACountBeyondTheRegisterIsHeldToWhatItHolds) {
    lay({{1, {"01", "CHECKING", 0}}}, {storedRecord("01", "d", "030126", "A", 100, 0)});
    // The counter file claims 500 records while the register holds one.
    drives.write('B', "TRECORD.CNT", homefin::testing::counterFile(500));
    run(Function::Analyze, "A");
    EXPECT_EQ(text(8, 15, 4), "   1");
    run(Function::BalanceForward, "{Esc}");
    // Still one record of 128 bytes; a file stretched to the claimed count would be 500 * 128 =
    // 64000.
    EXPECT_EQ(transactions().size(), 128u);
}

}  // namespace
}  // namespace homefin::regbal
