#include "programs/regauto/regauto.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/context/default_block.h"
#include "formats/transaction_record.h"
#include "platform/console.h"
#include "programs/regadd/regadd.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::HookedConsole;
using testing::recordAt;

const std::string kStars = "  ******** ";
const NextProgram kToMenu = NextProgram::handOver("REGHUB.PRG");

struct RegautoTest : ::testing::Test, testing::BasicProgramFixture<HookedConsole> {
    void SetUp() override {
        installPrograms({"REGHUB.PRG"});
        testing::layTransactionDisk(
            drives, {{1, {"01", "FIRST CHECKING", 100000}}, {6, {"06", "VISA", 20000}}});
    }

    NextProgram regauto(const std::string& script) {
        return runFresh(runRegauto, ProgramId::Regauto, script);
    }
    NextProgram regadd(const std::string& script) {
        return runFresh(runRegadd, ProgramId::Regadd, script);
    }
    std::string slots() { return drives.read('B', "AUTOTR.DAT"); }
    std::string slot(int number) { return recordAt(slots(), number); }
    std::string helpLine() {
        std::string text = console.text(25, 3, 78);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

// A template for account 01: reference 1234, payee RENT, 50.00 shared 30.00 / 20.00 over two
// categories; ends with F1.
const std::string kRent =
    "01{Enter}1234{Enter}{Enter}RENT{Enter}{Home}50{Enter}{Home}30{Enter}0101{Enter}"
    "{Enter}0203{F1}";

TEST_F(RegautoTest, OpensOnTheFirstPageOfEmptySlots) {
    regauto("");
    EXPECT_TRUE(scriptEnded);
    for (int row = 7; row <= 12; ++row)
        EXPECT_EQ(console.text(row, 2, 78), std::string(67, ' ') + kStars) << row;
    EXPECT_EQ(console.attribute(7, 2), 79);
    EXPECT_EQ(console.text(15, 18, 4), "0001");
    EXPECT_EQ(console.text(22, 23, 10), "  ********");
    EXPECT_EQ(helpLine(), "<Esc> MENU  <\x18 \x19> SELECT  <F1> ADD/MODIFY");
    EXPECT_EQ(console.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
}

TEST_F(RegautoTest, ATemplateIsStoredWithItsSplitsAndUsedByRegadd) {
    EXPECT_EQ(regauto("{Enter}" + kRent + "{Esc}"), kToMenu);
    const std::string rent = slot(1);
    ASSERT_EQ(rent.size(), 128u);
    EXPECT_EQ(rent.substr(0, 8), "U011234 ");
    EXPECT_EQ(transactionField(rent, kDateField), "      ");  // as entered
    EXPECT_EQ(transactionField(rent, kBalanceField), std::string(9, ' '));
    EXPECT_EQ(transactionMoney(rent, splitAmountField(0)), 3000);
    EXPECT_EQ(splitIndex(rent, 0), 101);
    EXPECT_EQ(transactionMoney(rent, splitAmountField(1)), 2000);
    EXPECT_EQ(splitIndex(rent, 1), 203);
    EXPECT_EQ(rent.substr(126), "  ");

    // REGADD starts an entry from it with today's date and both splits.
    EXPECT_EQ(regadd("Y{Enter}{F1}{Esc}{Esc}"), kToMenu);
    const std::string stored = recordAt(drives.read('B', "TRANSACT.DAT"), 1);
    EXPECT_EQ(transactionField(stored, kDateField), "070426");
    EXPECT_EQ(transactionMoney(stored, splitAmountField(0)), 3000);
    EXPECT_EQ(transactionMoney(stored, splitAmountField(1)), 2000);
    EXPECT_EQ(splitIndex(stored, 1), 203);
    EXPECT_EQ(transactionMoney(stored, kBalanceField), 95000);
}

// A slot stored beyond the end of the file, alone or before a lower one in the same batch:
// the slots between that were never stored hold blanks on the disk, as a slot never stored
// reads, never zero bytes; REGADD stops at the first of them.
TEST_F(RegautoTest, SlotsNeverStoredBelowAStoredOneHoldBlanks) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<int> stored;
        std::string before;      // the file at the start
        const char* firstOffer;  // the payee of REGADD's first template, nothing for none
    } cases[] = {
        {"slot 8 alone", "{Down*7}{Enter}" + kRent + "{Esc}", {8}, "", nullptr},
        {"slot 3, then slot 1",
         "{Down*2}{Enter}" + kRent + "{Up*3}{Enter}" + kRent + "{Esc}",
         {1, 3},
         "",
         "RENT"},
        // A cut slot names account 01: REGADD offers it, then stops at the blank slot 2.
        {"slot 4 after a cut slot 1", "{Down*3}{Enter}" + kRent + "{Esc}", {4}, "U01", "    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drives.write('B', "AUTOTR.DAT", c.before);
        EXPECT_EQ(regauto(c.script), kToMenu);
        const int highest = c.stored.back();
        ASSERT_EQ(slots().size(), static_cast<std::size_t>(highest) * 128);
        EXPECT_EQ(slots().find('\0'), std::string::npos);
        for (int number = 1; number <= highest; ++number) {
            const bool isStored =
                std::find(c.stored.begin(), c.stored.end(), number) != c.stored.end();
            if (isStored)
                EXPECT_EQ(slot(number).substr(0, 8), "U011234 ") << number;
            else if (number == 1 && !c.before.empty())
                EXPECT_EQ(slot(number), fitRecord(c.before, 128));  // as it read
            else
                EXPECT_EQ(slot(number), std::string(128, ' ')) << number;
        }

        regadd("Y{Enter}");
        EXPECT_EQ(helpLine().find("BYPASS") != std::string::npos, c.firstOffer != nullptr);
        if (c.firstOffer) {
            EXPECT_EQ(console.text(17, 22, 4), c.firstOffer);
        }
    }
}

TEST_F(RegautoTest, PagingStopsAtTheFirstAndTheLastSlot) {
    regauto("{Up}");
    EXPECT_EQ(console.text(15, 18, 4), "0001");
    EXPECT_EQ(console.attribute(7, 2), 79);

    regauto("{Down*23}{Down}");
    EXPECT_EQ(console.text(15, 18, 4), "0024");
    EXPECT_EQ(console.attribute(12, 2), 79);

    regauto("{Down*6}{Up}");  // slot 7, then back to the first page on slot 6
    EXPECT_EQ(console.text(15, 18, 4), "0006");
    EXPECT_EQ(console.attribute(12, 2), 79);
}

TEST_F(RegautoTest, SixTemplatesWriteFiveThenTheSixthWhenLeaving) {
    std::string six;
    for (int i = 1; i <= 6; ++i) six += "{Enter}0" + std::string(i == 6 ? "6" : "1") + "{F1}";
    regauto(six);
    ASSERT_EQ(slots().size(), 5u * 128);
    EXPECT_EQ(console.text(15, 18, 4), "0006");  // the last row of the page stays

    EXPECT_EQ(regauto(six + "{Esc}"), kToMenu);
    ASSERT_EQ(slots().size(), 6u * 128);
    EXPECT_EQ(transactionField(slot(6), kAccountIdField), "06");
}

TEST_F(RegautoTest, AReferenceWithoutAccountFollowsTheCheckingRules) {
    regauto("{Enter}{Enter}p{Enter}");
    const std::string& first = "The REFERENCE you entered";
    EXPECT_EQ(console.text(11, 5, static_cast<int>(first.size())), first);

    EXPECT_EQ(regauto("{Enter}06{Enter}P{F1}{Enter}0102{F1}{Esc}"), kToMenu);
    EXPECT_EQ(transactionField(slot(1), kReferenceField), "p    ");
    EXPECT_EQ(transactionField(slot(2), kAccountIdField), "01");  // no transfer target
}

TEST_F(RegautoTest, EscInTheFormPutsTheSlotBack) {
    // Esc in the field being typed, and Esc after other fields were accepted (and shown in the
    // list line) on the way: the line and the form show the stored template again.
    const char* changes[] = {"{Home}06{Esc}", "{Home}06{Enter}{Enter}{Enter}OTHER{Enter}{Esc}"};
    for (const char* change : changes) {
        regauto("{Enter}" + kRent + "{Up}{Enter}" + change);
        EXPECT_EQ(console.text(7, 3, 2), "01") << change;
        EXPECT_EQ(console.text(7, 27, 4), "RENT") << change;
        EXPECT_EQ(console.text(15, 36, 4), "01  ") << change;
        EXPECT_EQ(console.text(17, 22, 4), "RENT") << change;
        EXPECT_EQ(helpLine(), "<Esc> MENU  <\x18 \x19> SELECT  <F1> ADD/MODIFY");
    }
}

TEST_F(RegautoTest, TheAccountHelpOffersNoTransfer) {
    const std::string help =
        "ENTER ONE ACCOUNT ID OR LEAVE IT BLANK (NO TRANSFER)  <F5> ACCOUNT LIST";
    regauto("{Enter}");
    EXPECT_EQ(console.text(2, 3, static_cast<int>(help.size()) + 1), help + " ");
    regauto("{Enter}{Enter}");
    EXPECT_EQ(console.text(2, 3, 16), "CHECK # OR CODE:");
}

TEST_F(RegautoTest, AFullDiskIsAskedForAgainAndTheBatchRewritten) {
    console.onKey = [&](const std::string& keyText) {
        if (console.keysLeft() == 3) drives.drives().setFaults('B', testing::fullAfterBytes(256));
        if (keyText == "x") drives.drives().clearFaults('B');
    };
    std::string five;
    for (int i = 1; i <= 5; ++i) five += "{Enter}01{F1}";
    EXPECT_EQ(regauto(five + "{Enter}x{Esc}"), kToMenu);
    ASSERT_EQ(slots().size(), 5u * 128);
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(transactionField(slot(number), kAccountIdField), "01") << number;
}

}  // namespace
}  // namespace homefin
