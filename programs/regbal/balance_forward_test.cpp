// The balance forward on the in-memory console and on real files: the chains it rebuilds, what
// it leaves alone, and the register after a failure or a kill at any point.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "common/register/record_display.h"
#include "common/register/register_journal.h"
#include "programs/regbal/regbal_test_fixture.h"

namespace homefin::regbal {
namespace {

// Balance fields hold stale values on purpose: the balance forward recomputes them.
constexpr std::int64_t kStale = 4242;

std::vector<std::int64_t> balanceFields(const std::string& file) {
    std::vector<std::int64_t> balances;
    for (std::size_t offset = 0; offset + 128 <= file.size(); offset += 128)
        balances.push_back(transactionMoney(file.substr(offset, 128), kBalanceField));
    return balances;
}

std::string carried(const std::string& account, std::int64_t balance) {
    std::string record =
        storedRecord(account, "", "010126", "* Transferred to a 2nd disk", 777, balance);
    setRecordMark(record, kBalanceForwardMark);
    return record;
}

struct BalanceForwardTest : RegbalTest {
    const std::map<int, TestAccount> accounts{
        {1, {"01", "CHECKING", 99999}}, {2, {"02", "SAVINGS", 12345}}, {6, {"06", "VISA", 55500}}};
    std::int64_t balance(int slot) { return accountBalance(account(slot), slot); }
};

TEST_F(BalanceForwardTest, RebuildsEveryChainInRecordOrder) {
    lay(accounts, {
                      storedRecord("01", "d", "030126", "SALARY", 10000, kStale),
                      storedRecord("06", "1234", "030226", "SHOES", 8000, kStale),
                      storedRecord("01", "1001", "030326", "RENT", 3000, kStale),
                      storedRecord("99", "d", "030426", "GONE ACCOUNT", 500, kStale),
                      storedRecord("06", "p", "030526", "PAYMENT", 5000, kStale),
                      storedRecord("01", "c", "030626", "CASH", 2000, kStale),
                  });
    const std::string before = transactions();
    run(Function::BalanceForward, "x");
    EXPECT_EQ(message(), "BALANCE FORWARD COMPLETED");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
    EXPECT_EQ(run(Function::BalanceForward, "{Esc}"), kToMenu);
    // Checking 100.00, 70.00, 50.00; charge 80.00, 30.00; a record of no account 0.
    EXPECT_EQ(balanceFields(transactions()),
              (std::vector<std::int64_t>{10000, 8000, 7000, 0, 3000, 5000}));
    for (int number = 1; number <= 6; ++number) {
        std::string original = homefin::testing::recordAt(before, number);
        setTransactionField(original, kBalanceField,
                            transactionField(record(number), kBalanceField));
        EXPECT_EQ(record(number), original) << "only the balance field changes";
    }
    EXPECT_EQ(balance(1), 5000);
    EXPECT_EQ(balance(6), 3000);
    EXPECT_EQ(balance(2), 12345);                          // no records: its balance stays
    EXPECT_EQ(lastChangeDate(account(1), 1), "01/01/26");  // the date is not touched
}

TEST_F(BalanceForwardTest, ABalanceForwardRecordCarriesItsOwnBalance) {
    lay(accounts, {
                      storedRecord("01", "d", "030126", "OLD", 10000, kStale), carried("01", 50000),
                      storedRecord("01", "1001", "030326", "RENT", 3000, kStale),
                      carried("99", 1234),  // of no account: kept as it is too
                  });
    const std::string before = transactions();
    run(Function::BalanceForward, "{Esc}");
    EXPECT_EQ(balanceFields(transactions()),
              (std::vector<std::int64_t>{10000, 50000, 47000, 1234}));
    EXPECT_EQ(record(2), homefin::testing::recordAt(before, 2));
    EXPECT_EQ(balance(1), 47000);
}

TEST_F(BalanceForwardTest, TheListShowsTheLastRecordsAndTheFormTheLastOne) {
    std::vector<std::string> records;
    for (int number = 1; number <= 8; ++number)
        records.push_back(storedRecord("01", "d", "030126", "DEPOSIT " + std::to_string(number),
                                       100 * number, kStale));
    lay(accounts, records);
    run(Function::BalanceForward, "");
    EXPECT_EQ(text(5, 2, 78), kTransactionListHeader);
    EXPECT_EQ(text(7, 27, 9), "DEPOSIT 3");
    EXPECT_EQ(text(12, 27, 9), "DEPOSIT 8");
    EXPECT_EQ(text(12, 69, 10), "     36.00");
    EXPECT_EQ(text(15, 18, 4), "0008");
}

TEST_F(BalanceForwardTest, RunTwiceGivesIdenticalFiles) {
    lay(accounts, {storedRecord("02", "d", "030126", "A", 100, kStale),
                   storedRecord("01", "w", "030226", "B", 50, kStale),
                   storedRecord("02", "b", "030326", "C", 25, kStale)});
    run(Function::BalanceForward, "{Esc}");
    const std::string once = transactions();
    const std::string accountsOnce = drives.read('B', "GENERAL.INF");
    run(Function::BalanceForward, "{Esc}");
    EXPECT_EQ(transactions(), once);
    EXPECT_EQ(drives.read('B', "GENERAL.INF"), accountsOnce);
}

TEST_F(BalanceForwardTest, BytesPastTheCountAreKept) {
    lay(accounts, {storedRecord("01", "d", "030126", "A", 100, kStale)});
    const std::string tail = storedRecord("01", "d", "030226", "NOT COUNTED", 100, kStale);
    drives.write('B', "TRANSACT.DAT", transactions() + tail);
    run(Function::BalanceForward, "{Esc}");
    EXPECT_EQ(balanceFields(transactions())[0], 100);
    EXPECT_EQ(record(2), tail);
}

// A fault that stops the rewrite keeps every byte of both files; after the fault is gone and a
// key, the walk starts again and completes. Esc at the prompt leaves with nothing written.
TEST_F(BalanceForwardTest, AFailedWriteKeepsTheOldFiles) {
    struct Case {
        const char* what;
        DriveFaults fault;
    };
    for (const Case& c : {Case{"full disk", homefin::testing::fullAfterBytes(100)},
                          Case{"write-protected disk", homefin::testing::writeProtected()}}) {
        lay(accounts, {storedRecord("01", "d", "030126", "A", 100, kStale),
                       storedRecord("01", "1001", "030226", "B", 30, kStale)});
        const std::string before = transactions();
        const std::string accountsBefore = drives.read('B', "GENERAL.INF");
        drives.drives().setFaults('B', c.fault);
        // The error box, then Esc at the data-disk prompt.
        EXPECT_EQ(run(Function::BalanceForward, "{Enter}{Esc}"), kToMenu) << c.what;
        drives.drives().clearFaults('B');
        EXPECT_EQ(transactions(), before) << c.what;
        EXPECT_EQ(drives.read('B', "GENERAL.INF"), accountsBefore) << c.what;

        drives.drives().setFaults('B', c.fault);
        console.onKey = [&](const std::string&) { drives.drives().clearFaults('B'); };
        run(Function::BalanceForward, "{Enter}{Enter}{Esc}");
        console.onKey = nullptr;
        EXPECT_EQ(balanceFields(transactions()), (std::vector<std::int64_t>{100, 70})) << c.what;
        EXPECT_EQ(balance(1), 70) << c.what;
    }
}

// The same with real faults: a limit on the size of the files this process may write, and a
// read-only register for a normal user (renaming a new file over it would still succeed).
TEST_F(BalanceForwardTest, RealFaultsKeepTheOldRegister) {
    lay(accounts, {storedRecord("01", "d", "030126", "A", 100, kStale),
                   storedRecord("01", "1001", "030226", "B", 30, kStale)});
    const std::string before = transactions();
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        run(Function::BalanceForward, "{Enter}{Esc}");
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    EXPECT_EQ(transactions(), before);

    namespace fs = std::filesystem;
    const fs::perms open = fs::perms::all;
    for (const fs::path& directory : {drives.root(), drives.directory('A'), drives.directory('B')})
        fs::permissions(directory, open);
    for (const auto& entry : fs::directory_iterator(drives.directory('B')))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read |
                                          fs::perms::others_read | fs::perms::others_write);
    fs::permissions(drives.directory('B') / "TRANSACT.DAT",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(drives.directory('A') / "REGFIND.DAT", fs::perms::others_read,
                    fs::perm_options::add);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        run(Function::BalanceForward, "{Enter}{Esc}");
        ::_exit(console.text(2, 3, 40).empty() ? 3 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(transactions(), before);
    EXPECT_EQ(homefin::testing::recordAt(transactions(), 2), homefin::testing::recordAt(before, 2));
    // Nothing of the batch is left behind for a later start to finish.
    EXPECT_FALSE(drives.exists('B', kJournalFile));
    EXPECT_FALSE(drives.exists('B', kStagedRegisterFile));
}

TEST_F(BalanceForwardTest, AMissingAccountFileIsAskedForInsteadOfZeroingEveryBalance) {
    lay(accounts, {storedRecord("01", "d", "030126", "A", 100, kStale)});
    const std::string accountFile = drives.read('B', "GENERAL.INF");
    std::filesystem::remove(drives.directory('B') / "GENERAL.INF");
    const std::string before = transactions();
    run(Function::BalanceForward, "");
    EXPECT_EQ(message(), "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(run(Function::BalanceForward, "{Esc}"), kToMenu);
    EXPECT_EQ(transactions(), before);
    EXPECT_FALSE(drives.exists('B', "GENERAL.INF"));

    console.onKey = [&](const std::string&) { drives.write('B', "GENERAL.INF", accountFile); };
    run(Function::BalanceForward, "{Enter}{Esc}");
    EXPECT_EQ(balanceFields(transactions())[0], 100);
}

// A real kill -9 at many points of the walk and the rewrite: TRANSACT.DAT always holds all the
// old balance fields or all the new ones (it is replaced whole). GENERAL.INF is patched account
// by account under the journal, so a kill between two accounts may leave it half done; once the
// next opening has settled what the kill left, it is the old file or the new one, and the two
// files belong together.
TEST_F(BalanceForwardTest, AKillAtAnyPointLeavesTheOldOrTheNewRegister) {
    std::vector<std::string> records;
    for (int number = 1; number <= 20000; ++number)
        records.push_back(storedRecord(number % 3 == 0 ? "06" : "01", number % 2 ? "d" : "1001",
                                       "030126", "PAYEE", 100 + number % 97, kStale));
    lay(accounts, records);
    const std::string oldRegister = transactions();
    const std::string oldAccounts = drives.read('B', "GENERAL.INF");
    // The whole run, uninterrupted, says how long the kills may wait (a sanitizer build is
    // several times slower).
    const auto started = std::chrono::steady_clock::now();
    run(Function::BalanceForward, "{Esc}");
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - started)
                           .count();
    const std::string newRegister = transactions();
    const std::string newAccounts = drives.read('B', "GENERAL.INF");
    ASSERT_NE(newRegister, oldRegister);

    std::mt19937 random(13);
    int killedBefore = 0, killedAfter = 0;
    // The kills fall within `reach` times the uninterrupted run. A child that runs slower or
    // quicker than that run (a busy machine, a cold cache) moves the reach until the kills have
    // met both sides of the rewrite.
    double reach = 1.5;
    for (int attempt = 0;
         attempt < 200 && (attempt < 40 || killedBefore == 0 || killedAfter == 0); ++attempt) {
        if (attempt % 10 == 9 && killedAfter == 0) reach *= 2;
        if (attempt % 10 == 9 && killedBefore == 0) reach /= 2;
        drives.write('B', "TRANSACT.DAT", oldRegister);
        drives.write('B', "GENERAL.INF", oldAccounts);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run(Function::BalanceForward, "{Esc}");
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (static_cast<long>(whole * reach) + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string registerNow = transactions();
        const std::string accountsNow = drives.read('B', "GENERAL.INF");
        ASSERT_TRUE(registerNow == oldRegister || registerNow == newRegister) << attempt;
        JournalOutcome outcome = JournalOutcome::None;
        ASSERT_EQ(settleJournalFile(drives.drives(), 'B', 1, outcome), 0);
        const bool settled = outcome != JournalOutcome::None;
        // Without a journal left the kill came before the batch or after all of it.
        if (!settled) {
            ASSERT_TRUE(accountsNow == oldAccounts || accountsNow == newAccounts) << attempt;
        }
        const std::string registerSettled = transactions();
        const std::string accountsSettled = drives.read('B', "GENERAL.INF");
        ASSERT_TRUE(accountsSettled == oldAccounts || accountsSettled == newAccounts) << attempt;
        ASSERT_EQ(registerSettled == newRegister, accountsSettled == newAccounts) << attempt;
        if (registerNow == oldRegister)
            ++killedBefore;
        else
            ++killedAfter;
    }
    // The kills met both sides of the rewrite.
    EXPECT_GT(killedBefore, 0);
    EXPECT_GT(killedAfter, 0);
}

}  // namespace
}  // namespace homefin::regbal
