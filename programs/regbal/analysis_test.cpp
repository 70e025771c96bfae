// The analysis on the in-memory console: the totals of each kind of transaction, the two tables,
// the detail box, and the source of the records.

#include "programs/regbal/regbal_test_fixture.h"

namespace homefin::regbal {
namespace {

struct AnalysisTest : RegbalTest {
    void SetUp() override {
        TestAccount visa{"06", "VISA", 3000};
        lay({{1, {"01", "FAMILY CHECKING", 123456}}, {6, visa}},
            {
                storedRecord("01", "1001", "030126", "GROCER", 1234, 0),     // 1 cheque
                storedRecord("01", "d", "030226", "SALARY", 10000, 0),       // 2 deposit
                storedRecord("01", "c", "030326", "CASH", 2000, 0),          // 3 cash
                storedRecord("01", "w", "030426", "ATM", 500, 0),            // 4 cheques
                storedRecord("01", "t", "030526", "TO SAVINGS", 300, 0),     // 5 cheques
                storedRecord("01", "", "030626", "NO REFERENCE", 100, 0),    // 6 cash
                storedRecord("01", "p", "030726", "ODD CODE", 200, 0),       // 7 cheques
                storedRecord("06", "p", "030826", "PAYMENT", 5000, 0),       // 8 payments
                storedRecord("06", "1234", "030926", "SHOES", 3000, 0),      // 9 charges
                storedRecord("99", "d", "031026", "OLD ACCOUNT", 99900, 0),  // 10 no account
            });
        // The credit limit of the charge account.
        std::string accounts = drives.read('B', "GENERAL.INF");
        accounts.replace(5 * 146 + 101, 10, "   2500.00");
        drives.write('B', "GENERAL.INF", accounts);
    }
    // The table row of a slot: ID, count and the money columns as the screen shows them.
    std::string tableRow(int row) { return text(row, 8, 65); }
};

TEST_F(AnalysisTest, CountsEveryKindOfTransactionInItsTotal) {
    run(Function::Analyze, "A");
    EXPECT_EQ(text(5, 8, 62), " ID   # of     Total of     Total of    Total  Cash    Current");
    EXPECT_EQ(text(7, 8, 64), "----  ------  -----------  -----------  -----------  -----------");
    // Cheques 12.34 + "w" 5.00 + "t" 3.00 + "p" 2.00; deposits 100.00; cash 20.00 + blank 1.00.
    EXPECT_EQ(tableRow(8), " 01       7        22.34       100.00        21.00      1234.56  ");
    EXPECT_EQ(tableRow(9), "          0         0.00         0.00         0.00         0.00  ");
    EXPECT_EQ(console.attribute(8, 8), 79);  // the selected ID cell
    EXPECT_EQ(console.attribute(8, 11), 79);
    EXPECT_EQ(console.attribute(8, 12), 7);
    EXPECT_EQ(helpLine(),
              "<Esc> MENU  <\x18 \x19> SELECT  <Enter> ACCOUNT DETAILS  <F1> TURN PAGE");
    EXPECT_EQ(text(2, 1, 80), std::string(80, ' '));  // no message beside the tables

    run(Function::Analyze, "A{F1}");
    EXPECT_EQ(text(5, 8, 62), " ID   # of     Total of    Tot of All     Current       Credit");
    EXPECT_EQ(tableRow(8), " 06       2        30.00        50.00        30.00      2500.00  ");
    EXPECT_EQ(tableRow(9), "          0         0.00         0.00         0.00         0.00  ");
}

TEST_F(AnalysisTest, TheLastSearchCountsOnlyItsTransactions) {
    putLastSearch({1, 3, 10});
    run(Function::Analyze, "L");
    EXPECT_EQ(tableRow(8), " 01       2        12.34         0.00        20.00      1234.56  ");
}

TEST_F(AnalysisTest, AnEmptyLastSearchAsksAgain) {
    run(Function::Analyze, "L");
    EXPECT_EQ(message(), "NO TRANSACTIONS FOUND");
    EXPECT_EQ(helpLine(), "<Enter> CONTINUE");
    run(Function::Analyze, "L{Enter}");
    EXPECT_EQ(message(), "ALL TRANSACTIONS OR LAST SEARCH?(A/L)");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
    EXPECT_EQ(run(Function::Analyze, "L{Enter}{Esc}"), kToMenu);
    // Asked to end while the message waits for Enter: the program ends at once.
    EXPECT_EQ(run(Function::Analyze, "L{Terminate}"), NextProgram::end());
    EXPECT_FALSE(scriptEnded);
}

TEST_F(AnalysisTest, UpAndDownCrossBetweenTheTwoTables) {
    struct Case {
        const char* keys;
        int selectedRow;     // the row of the white-on-red ID cell
        const char* header;  // the third column of the second header line
    };
    for (const Case& c :
         {Case{"{Up}", 8, "All Checks "}, Case{"{Down*4}", 12, "All Checks "},
          Case{"{Down*5}", 8, "All Charges"}, Case{"{Down*5}{Up}", 8, "All Checks "},
          Case{"{Down*20}", 17, "All Charges"}, Case{"{F1}{F1}", 8, "All Checks "}}) {
        run(Function::Analyze, std::string("A") + c.keys);
        EXPECT_EQ(text(6, 22, 11), c.header) << c.keys;
        for (int row = 8; row <= 17; ++row)
            EXPECT_EQ(console.attribute(row, 9), row == c.selectedRow ? 79 : 7)
                << c.keys << " row " << row;
    }
}

TEST_F(AnalysisTest, TheDetailBoxShowsTheSevenLinesOfTheAccount) {
    run(Function::Analyze, "A{Enter}");
    EXPECT_EQ(text(4, 32, 46), "\xDA" + std::string(44, '\xC4') + "\xBF");
    EXPECT_EQ(text(20, 32, 46), "\xC0" + std::string(44, '\xC4') + "\xD9");
    EXPECT_EQ(text(12, 32, 1), "\xB3");
    EXPECT_EQ(text(6, 34, 43), "Account Type----> FAMILY CHECKING      (01)");
    EXPECT_EQ(text(10, 34, 29), "Number of Transactions--->  7");
    EXPECT_EQ(text(12, 34, 39), "Total of All Checks------>        22.34");
    EXPECT_EQ(text(16, 34, 39), "Total Cash Withdrawals--->        21.00");
    EXPECT_EQ(text(18, 34, 39), "Current Balance---------->      1234.56");
    EXPECT_EQ(helpLine(), "<Esc> ESCAPE");

    // Esc puts the table back as it was.
    const Screen table = [&] {
        run(Function::Analyze, "A");
        return console.screen();
    }();
    run(Function::Analyze, "A{Enter}x{Esc}");
    EXPECT_TRUE(homefin::testing::sameScreen(table, console.screen()));

    run(Function::Analyze, "A{F1}{Enter}");
    EXPECT_EQ(text(14, 34, 39), "Total of All Payments---->        50.00");
    EXPECT_EQ(text(16, 34, 39), "Current Balance---------->        30.00");
    EXPECT_EQ(text(18, 34, 39), "Credit Limit------------->      2500.00");
}

TEST_F(AnalysisTest, OnAMonochromeDisplayTheSelectedCellIsBlackOnWhite) {
    block.monochrome = 1;
    run(Function::Analyze, "A");
    EXPECT_EQ(console.attribute(8, 9), 112);
    EXPECT_EQ(console.attribute(9, 9), 7);
    run(Function::Reconcile, "A");
    EXPECT_EQ(console.attribute(12, 2), 112);  // the highlighted row of the marking list
    run(Function::Reconcile, "A{F1}");
    EXPECT_EQ(console.attribute(13, 15), 112);  // the account choice
}

TEST_F(AnalysisTest, EnterOnAnEmptySlotDoesNothing) {
    run(Function::Analyze, "A");
    const Screen before = console.screen();
    run(Function::Analyze, "A{Down}{Enter}{Up}");
    EXPECT_TRUE(homefin::testing::sameScreen(before, console.screen()));
    EXPECT_EQ(run(Function::Analyze, "A{Esc}"), kToMenu);
}

}  // namespace
}  // namespace homefin::regbal
