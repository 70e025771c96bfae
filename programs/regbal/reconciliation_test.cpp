// The monthly reconciliation on the in-memory console: marking, the account choice, the bank
// balance, the outstanding sums over the whole register and the two endings with the hint.

#include "programs/regbal/regbal_test_fixture.h"

namespace homefin::regbal {
namespace {

std::string cleared(std::string record) {
    setClearanceFlag(record, kCleared);
    return record;
}

struct ReconciliationTest : RegbalTest {
    void SetUp() override { layStatement(110450); }

    // Outstanding: deposit 200.00, cheques 50.00 and 25.50, cash 20.00; cleared: cheque 12.34;
    // records of another checking account and of a charge account; a balance-forward record.
    void layStatement(std::int64_t checkbookBalance) {
        std::string carriedForward = storedRecord("01", "", "010126", "CARRIED", 500, 0);
        setRecordMark(carriedForward, kBalanceForwardMark);
        lay({{1, {"01", "FAMILY CHECKING", checkbookBalance}},
             {2, {"02", "SAVINGS", 0}},
             {6, {"06", "VISA", 0}}},
            {
                storedRecord("01", "d", "030126", "SALARY", 20000, 0),          // 1
                storedRecord("01", "1001", "030226", "RENT", 5000, 0),          // 2
                storedRecord("01", "1002", "030326", "GROCER", 2550, 0),        // 3
                storedRecord("01", "c", "030426", "CASH", 2000, 0),             // 4
                cleared(storedRecord("01", "1000", "030526", "GAS", 1234, 0)),  // 5
                storedRecord("02", "1003", "030626", "OTHER BANK", 1000, 0),    // 6
                storedRecord("06", "1234", "030726", "SHOES", 3000, 0),         // 7
                carriedForward,                                                 // 8
            });
        std::string accounts = drives.read('B', "GENERAL.INF");
        putField(accounts, kCheckingAccountFields[1], "12-3456-7");
        putField(accounts, kCheckingAccountFields[3], "FIRST NATIONAL");
        drives.write('B', "GENERAL.INF", accounts);
    }
    // The list, F1, slot 1 and the bank balance.
    NextProgram reconcile(const std::string& bank, const std::string& after = "") {
        return run(Function::Reconcile, "A{F1}{Enter}" + bank + "{Enter}" + after);
    }
    std::string money(int row) { return text(row, 45, 12); }
    std::string flags() {
        std::string all;
        for (int number = 1; number <= static_cast<int>(transactions().size() / 128); ++number)
            all += record(number)[0];
        return all;
    }
};

TEST_F(ReconciliationTest, ABalancedCheckbook) {
    reconcile("1000");
    EXPECT_EQ(text(5, 32, 15), "FAMILY CHECKING");  // (78 - 15) / 2 rounded
    EXPECT_EQ(text(6, 32, 14), "FIRST NATIONAL");
    EXPECT_EQ(text(8, 17, 41), "Account Number: 12-3456-7            (01)");
    EXPECT_EQ(text(10, 20, 37), "          Bank Balance:       1000.00");
    EXPECT_EQ(text(12, 17, 40), "+    Deposits Outstanding:        200.00");
    EXPECT_EQ(text(14, 17, 40), "-      Checks Outstanding:         75.50");
    EXPECT_EQ(text(16, 17, 40), "- Withdrawals Outstanding:         20.00");
    EXPECT_EQ(text(17, 20, 38), "                        ==============");
    EXPECT_EQ(text(18, 20, 37), "=   Calculated Balance:       1104.50");
    EXPECT_EQ(text(20, 20, 37), "     Checkbook Balance:       1104.50");
    EXPECT_EQ(text(22, 20, 37), "            Difference:          0.00");
    EXPECT_EQ(message(), "CHECKBOOK IS BALANCED - RECONCILE ANOTHER ACCOUNT?(Y/N)");
    EXPECT_EQ(helpLine(), "<Esc> MENU");

    reconcile("1000", "Y");
    EXPECT_EQ(message(), "ALL TRANSACTIONS OR LAST SEARCH?(A/L)");
    EXPECT_EQ(reconcile("1000", "N"), kToMenu);
    EXPECT_EQ(reconcile("1000", "{Esc}"), kToMenu);
}

TEST_F(ReconciliationTest, AnOutOfBalanceCheckbookThatNothingExplains) {
    layStatement(110000);
    reconcile("1000");
    EXPECT_EQ(money(22), "       -4.50");
    EXPECT_EQ(message(), "CHECKBOOK OUT OF BALANCE");
    EXPECT_EQ(helpLine(), "<Esc> START OVER");
    EXPECT_EQ(trimmedRow(23), " NO SINGLE TRANSACTION EXPLAINS THE DIFFERENCE");
    reconcile("1000", "{Enter}{Esc}");
    EXPECT_EQ(message(), "ALL TRANSACTIONS OR LAST SEARCH?(A/L)");
}

TEST_F(ReconciliationTest, TheHintNamesWhatExplainsTheDifference) {
    struct Case {
        const char* bank;
        const char* hint;
    };
    for (const Case& c : {
             // Cheque 1002 has cleared but is not marked.
             Case{"974.50", " 1 MARK 0003 1002 03/03/26 25.50"},
             // Both cheques have cleared.
             Case{"924.50", " 1 MARK 0003 1002 03/03/26 25.50 AND MARK 0002 1001 03/02/26 50.00"},
             // The cleared cheque of 12.34 went through the bank as 21.34.
             Case{"991", " 1 0005 1000 03/05/26 12.34 MAY BE 21.34"},
         }) {
        reconcile(c.bank);
        EXPECT_EQ(message(), "CHECKBOOK OUT OF BALANCE") << c.bank;
        EXPECT_EQ(trimmedRow(23), c.hint) << c.bank;
    }
}

TEST_F(ReconciliationTest, AMarkedTransactionNoLongerCountsAndMarkingItAgainDoes) {
    // The list opens on records 3 to 8 with record 8 highlighted; four rows up is record 4.
    run(Function::Reconcile, "A{Up*4}{Enter}");
    EXPECT_EQ(text(8, 2, 4), " 01*");
    EXPECT_EQ(console.attribute(8, 5), 79);
    EXPECT_EQ(text(15, 18, 5), "0004*");
    EXPECT_EQ(flags(), "UUUURUUU");  // nothing written yet
    run(Function::Reconcile, "A{Up*4}{Enter}{Esc}");
    EXPECT_EQ(flags(), "UUURRUUU");
    EXPECT_EQ(record(4).substr(1), storedRecord("01", "c", "030426", "CASH", 2000, 0).substr(1));

    // Cash 20.00 is cleared now: the calculated balance is 20.00 higher.
    reconcile("1000");
    EXPECT_EQ(money(16), "        0.00");
    EXPECT_EQ(money(22), "      -20.00");

    run(Function::Reconcile, "A{Up*4}{Enter}{F1}");
    EXPECT_EQ(flags(), "UUUURUUU");
    EXPECT_EQ(message(), "SELECT ACCOUNT TO BE RECONCILED");

    // Asked to end (a closed window): the mark waiting in the buffer is written on the way out.
    EXPECT_EQ(run(Function::Reconcile, "A{Up*4}{Enter}{Terminate}"), NextProgram::end());
    EXPECT_EQ(flags(), "UUURRUUU");
}

TEST_F(ReconciliationTest, ABalanceForwardRecordCannotBeMarked) {
    run(Function::Reconcile, "A{Enter}{Esc}");  // record 8 is highlighted
    EXPECT_EQ(flags(), "UUUURUUU");
}

TEST_F(ReconciliationTest, TheLastSearchListsButTheSumsCoverTheWholeRegister) {
    putLastSearch({7});
    run(Function::Reconcile, "L");
    EXPECT_EQ(text(7, 3, 2), "06");
    EXPECT_EQ(text(8, 2, 78), std::string(78, ' '));
    run(Function::Reconcile, "L{F1}{Enter}1000{Enter}");
    EXPECT_EQ(message(), "CHECKBOOK IS BALANCED - RECONCILE ANOTHER ACCOUNT?(Y/N)");
}

TEST_F(ReconciliationTest, TheAccountChoiceWrapsAndSkipsEmptySlots) {
    run(Function::Reconcile, "A{F1}");
    EXPECT_EQ(text(10, 14, 53), "\xDA" + std::string(51, '\xC4') + "\xBF");
    EXPECT_EQ(text(11, 15, 51), " ID Code     Account Number      Account Type      ");
    EXPECT_EQ(text(13, 15, 51), "   01    12-3456-7            FAMILY CHECKING      ");
    EXPECT_EQ(helpLine(), "<Esc> ESCAPE  <\x18 \x19> SELECT  <Enter> EXECUTE");
    struct Case {
        const char* keys;
        int highlightedRow;
    };
    for (const Case& c : {Case{"", 13}, Case{"{Up}", 17}, Case{"{Up}{Down}{Down}", 14}}) {
        run(Function::Reconcile, std::string("A{F1}") + c.keys);
        for (int row = 13; row <= 17; ++row)
            EXPECT_EQ(console.attribute(row, 15), row == c.highlightedRow ? 79 : 7) << c.keys;
    }
    run(Function::Reconcile, "A{F1}{Down*2}{Enter}");  // slot 3 is empty
    EXPECT_EQ(message(), "SELECT ACCOUNT TO BE RECONCILED");
    run(Function::Reconcile, "A{F1}{Esc}");
    EXPECT_EQ(message(), "ALL TRANSACTIONS OR LAST SEARCH?(A/L)");
}

TEST_F(ReconciliationTest, TheBankBalanceIsHeldToItsRange) {
    reconcile("1234.5");
    EXPECT_EQ(text(10, 47, 10), "   1234.50");
    reconcile("99999999");  // refused: edited again
    EXPECT_EQ(message(), "ENTER BANK BALANCE");
    EXPECT_EQ(text(10, 47, 10), std::string(10, ' '));
    reconcile("9999999.99");
    EXPECT_EQ(text(10, 47, 10), "9999999.99");
    reconcile("-999999.99");
    EXPECT_EQ(text(10, 47, 10), "-999999.99");
    run(Function::Reconcile, "A{F1}{Enter}{Esc}");
    EXPECT_EQ(message(), "SELECT ACCOUNT TO BE RECONCILED");
}

TEST_F(ReconciliationTest, TenMarksAreWrittenAtOnceTheEleventhWithTheNextStep) {
    std::vector<std::string> records;
    for (int number = 1; number <= 12; ++number)
        records.push_back(storedRecord("01", "d", "030126", "DEPOSIT", 100, 0));
    lay({{1, {"01", "CHECKING", 1200}}}, records);
    std::vector<std::string> seen;  // the flags on disk as each key is read
    console.onKey = [&](const std::string&) { seen.push_back(flags()); };
    // Records 12 to 7 marked, then 8 to 11 back again: ten marks; then 11 once more.
    run(Function::Reconcile,
        "A{Enter}{Up}{Enter}{Up}{Enter}{Up}{Enter}{Up}{Enter}{Up}{Enter}"
        "{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Enter}{Esc}");
    console.onKey = nullptr;
    ASSERT_EQ(seen.size(), 22u);
    EXPECT_EQ(seen[19], "UUUUUUUUUUUU");  // nine marks wait
    EXPECT_EQ(seen[20], "UUUUUURUUUUR");  // the tenth wrote all ten
    EXPECT_EQ(seen[21], "UUUUUURUUUUR");  // the eleventh waits
    EXPECT_EQ(flags(), "UUUUUURUUURR");   // and is written on Esc
}

}  // namespace
}  // namespace homefin::regbal
