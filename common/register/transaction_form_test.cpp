/*
 * Runs the transaction form on a scripted console and checks what it leaves behind: the entry, its
 * shown values and the text on the screen. The fixture loads the form description and the code
 * lists, fills three accounts and hands pointers to them to the form through setup(). A test may
 * first change the accounts, the form or the previous values; run() then types the keys and
 * returns how the form ended, or nothing when it was still waiting for a key. Scripts count their
 * steps from the account field, form field 2, unless the test sets entry.formField itself.
 */
#include "common/register/transaction_form.h"

#include <gtest/gtest.h>

#include "common/register/register_files.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"
#include "platform/console.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::ProgramFixture;
using testing::shippedFile;

struct TransactionFormTest : ::testing::Test {
    ProgramFixture fixture;
    FormDescription form;
    AccountTable accounts;
    IndexPickList indexList;
    IndexPickPosition indexPosition;
    FormValues previous;
    std::vector<FormValues> listed;  // what the list line was given

    void SetUp() override {
        // Each data file is on its drive before the loader that follows it runs, and the form
        // description comes first because loadCodeLists is given it.
        fixture.drives.write('A', "REGFIND.DAT", shippedFile("REGFIND.DAT"));
        form = loadFormDescription(fixture.context, 3);
        fixture.drives.write('B', "TRCAT.DAT", shippedFile("TRCAT.DAT"));
        indexList = loadCodeLists(fixture.context, 3, form);
        // The array index is the slot less one, and balances are in cents: slot 1 holds 1000.00,
        // slot 2 holds 500.00, and slots[5] is slot 6, the first charge account.
        accounts.slots[0] = {"01", "01 FIRST CHECKING", 100000, false, ""};
        accounts.slots[1] = {"02", "02 SECOND CHECKING", 50000, false, ""};
        accounts.slots[5] = {"06", "06 VISA", 20000, false, ""};
    }

    // The setup points at the fixture's members and does not copy them, so a test may change the
    // form or a balance after this call and the form still sees it. It must not outlive the
    // fixture.
    TransactionFormSetup setup(FormMode mode = FormMode::NewEntry) {
        TransactionFormSetup s;
        s.mode = mode;
        s.description = &form;
        s.accounts = &accounts;
        s.indexList = &indexList;
        s.indexPosition = &indexPosition;
        s.previous = &previous;
        s.showInList = [this](const FormValues& values) { listed.push_back(values); };
        return s;
    }

    // Runs the form on a blank new entry; nothing when the script ran out first.
    std::optional<FormEnd> run(const std::string& script, TransactionEntry& entry,
                               const TransactionFormSetup& formSetup) {
        // The keys are queued before the form starts. When they run out while the form waits for
        // another one, the exception ends the loop, and the test can look at the entry and the
        // screen as they stood at that moment.
        fixture.console.type(script);
        try {
            return runTransactionForm(fixture.context, formSetup, entry);
        } catch (const KeyScriptEnded&) {
            return std::nullopt;
        }
    }
    TransactionEntry blankEntry() {
        return startEntry(formValuesFromRecord(blankTransaction("070426")));
    }
};

TEST_F(TransactionFormTest, UpAndDownWrapAndSkipTheBalance) {
    struct Case {
        const char* script;
        int endsIn;
    };
    // From field 2, Up wraps to 19. Four times Down gives 6, the amount, and a fifth gives 8
    // because the balance, 7, is passed over; Up from 8 skips it again and gives 6.
    const Case cases[] = {
        {"{Up}{F1}", 19},        {"{Down*4}{F1}", 6},   {"{Down*5}{F1}", 8},
        {"{Down*5}{Up}{F1}", 6}, {"{Up}{Down}{F1}", 2},
    };
    for (const Case& c : cases) {
        TransactionEntry entry = blankEntry();
        EXPECT_EQ(run(c.script, entry, setup()), FormEnd::Store) << c.script;
        EXPECT_EQ(entry.formField, c.endsIn) << c.script;
    }
}

TEST_F(TransactionFormTest, AChequeComputesTheBalanceAndFillsSplitA) {
    TransactionEntry entry = blankEntry();
    // The Enters pass the account, reference, date, payee and amount, so F1 is pressed in split
    // (a). A numbered reference on a checking account is taken off: 100000 - 2500 = 97500 cents.
    EXPECT_EQ(run("01{Enter}1001{Enter}{Enter}GROCER{Enter}{Home}25{Enter}{F1}", entry, setup()),
              FormEnd::Store);
    EXPECT_EQ(entry.slot, 1);
    EXPECT_EQ(entry.amount, 2500);
    EXPECT_EQ(entry.newBalance, 97500);
    EXPECT_EQ(entry.values[kAmountField], "   25.00");
    EXPECT_EQ(entry.values[kBalanceField], "    975.00");
    EXPECT_EQ(entry.values[splitAmountField(0)], "   25.00");
    // The screen is compared apart from the values, so a balance or split that was computed but
    // not drawn again fails here.
    EXPECT_EQ(fixture.console.text(22, 23, 10), "    975.00");
    EXPECT_EQ(fixture.console.text(20, 41, 8), "   25.00");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back()[kBalanceField], "    975.00");
}

TEST_F(TransactionFormTest, AnAmountTypedIntoAFreshFieldIsTheAmountTyped) {
    struct Case {
        const char* typed;
        std::int64_t cents;
    };
    // No Home comes before the typing, which is what makes the field fresh. In the last case the
    // field shows "    0.00", and four steps right put the cursor on the 0 before the point, so
    // the 5 gives 5.00.
    const Case cases[] = {
        {"1000", 100000}, {"50", 5000},        {"-5", -500},
        {".5", 50},       {"{Right*4}5", 500},  // the cursor moved first: "5" corrects the old
                                                // value in place
    };
    for (const Case& c : cases) {
        TransactionEntry entry = blankEntry();
        EXPECT_EQ(run(std::string("{Down*4}") + c.typed + "{F1}", entry, setup()), FormEnd::Store)
            << c.typed;
        EXPECT_EQ(entry.amount, c.cents) << c.typed;
        // Split (a) was zero, so the whole amount goes into it, a negative one included.
        EXPECT_EQ(readMoney(entry.values[splitAmountField(0)]), c.cents) << c.typed;
    }
}

TEST_F(TransactionFormTest, AnUnknownAccountShowsItsExplanationAndIsEditedAgain) {
    TransactionEntry entry = blankEntry();
    // No slot has the ID 09, so Enter opens the box, and the script ends while the box waits for
    // its key.
    EXPECT_FALSE(run("09{Enter}", entry, setup()).has_value());  // waiting in the box
    // Calling front() on an empty list is undefined, so the test stops here if the description
    // brought no explanation lines.
    ASSERT_FALSE(form.explanations[kAccountExplanation].empty());
    const std::string& first = form.explanations[kAccountExplanation].front();
    EXPECT_EQ(fixture.console.text(14, 44, static_cast<int>(first.size())), first);
    // This is the upper left corner of the frame in the PC character set, one row above the first
    // line and two columns to its left.
    EXPECT_EQ(fixture.console.text(13, 42, 1), "\xDA");
}

// A form that takes no transfer does not offer one: neither the account field's help on the
// message line nor its explanation box speaks of two IDs.
TEST_F(TransactionFormTest, OnlyANewEntryOffersATransferInTheAccountHelp) {
    struct Case {
        FormMode mode;
        const char* help;
        std::vector<std::string> explanation;
    } cases[] = {
        {FormMode::NewEntry, "ENTER THE ACCOUNT ID, OR TWO IDS FOR A TRANSFER  <F5> ACCOUNT LIST",
         form.explanations[kAccountExplanation]},
        {FormMode::Modify,
         "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST",
         {"That ACCOUNT ID is not one of yours.",
          "You may enter:", "  *The ID of one of your accounts",
          "  *<F5> to choose it from the list", "  *Blanks for no account"}},
    };
    for (const Case& c : cases) {
        TransactionEntry entry = blankEntry();
        TransactionFormSetup formSetup = setup(c.mode);
        // An empty script lets the form draw the account field and its help, then ends at the
        // first wait for a key. The entry is still on field 2 for the second run below.
        EXPECT_FALSE(run("", entry, formSetup).has_value());
        // The full 78 columns are compared, so leftovers of a longer help text would show up.
        EXPECT_EQ(fixture.console.text(2, 3, 78), fitText(c.help, 78));

        EXPECT_FALSE(run("09{Enter}", entry, formSetup).has_value());  // waiting in the box
        int row = 14;
        for (const std::string& line : c.explanation)
            EXPECT_EQ(fixture.console.text(row++, 44, static_cast<int>(line.size())), line);
        // The loop leaves row just below the last expected line. With the five lines of the
        // modification that is row 19, and the lower left corner there proves that no further line
        // was shown.
        EXPECT_EQ(fixture.console.text(row, 42, 1), "\xC0") << row;  // the box ends there
    }
}

TEST_F(TransactionFormTest, AfterTheExplanationTheFieldIsEditedAgain) {
    ASSERT_FALSE(form.explanations[kAccountExplanation].empty());
    const std::string& first = form.explanations[kAccountExplanation].front();
    TransactionEntry entry = blankEntry();
    // The x only closes the box and does not reach the field; Home then lets 01 overwrite the
    // refused 09.
    EXPECT_EQ(run("09{Enter}x{Home}01{F1}", entry, setup()), FormEnd::Store);
    EXPECT_EQ(entry.formField, 2);
    EXPECT_EQ(entry.slot, 1);
    EXPECT_NE(fixture.console.text(14, 44, static_cast<int>(first.size())), first);
}

TEST_F(TransactionFormTest, ABadDateIsRefusedAndBlanksBecomeZeros) {
    TransactionEntry entry = blankEntry();
    // Month 13 is refused when Enter leaves the field, and the x closes the box. The second date
    // is checked by F1 itself, which also turns its blanks into zeros.
    EXPECT_EQ(run("{Down*2}{Home}13/01/88{Enter}x{Home} 2/ 3/88{F1}", entry, setup()),
              FormEnd::Store);
    EXPECT_EQ(entry.values[kDateField], "02/03/88");
}

// The day table of the form description may shorten a month; a day the calendar does not have
// (February 30, February 29 of a year that is no leap year) is refused whatever it says.
TEST_F(TransactionFormTest, TheDayTableOfTheFormDescriptionAndTheCalendarDecide) {
    struct Case {
        int february;
        const char* date;
        bool stored;  // else waiting in the date box
    };
    // 1988 is a leap year, so only the table refuses its February 29 when it says 28. The year 27
    // is no leap year in either 1927 or 2027, so the result does not depend on the century.
    const Case cases[] = {
        {29, "02/29/88", true}, {28, "02/29/88", false}, {30, "02/30/88", false},
        {29, "02/29/27", false}, {29, "02/28/27", true},
    };
    for (const Case& c : cases) {
        // The table counts months from 0, so index 1 is February.
        form.days[1] = c.february;
        TransactionEntry entry = blankEntry();
        const auto end = run(std::string("{Down*2}{Home}") + c.date + "{F1}", entry, setup());
        EXPECT_EQ(end.has_value(), c.stored) << c.february << " " << c.date;
    }
}

TEST_F(TransactionFormTest, AnAmountOutOfRangeGoesBackToItsValue) {
    TransactionEntry entry = blankEntry();
    // Enter leaves the amount for split (a) and Up returns to it past the balance. 100000 lies
    // above the limit of 99999.99, so the 12.00 accepted before comes back.
    EXPECT_EQ(run("{Down*4}{Home}12{Enter}{Up}{Home}100000{Enter}{F1}", entry, setup()),
              FormEnd::Store);
    EXPECT_EQ(entry.values[kAmountField], "   12.00");
    EXPECT_EQ(entry.amount, 1200);
}

TEST_F(TransactionFormTest, WhatIsStoredSharesOutTheAmountWhereverF1IsPressed) {
    // 100.00, then split (a) changed and F1 pressed before the next split was reached.
    struct Case {
        const char* keys;  // after the amount, on split (a)
        std::int64_t a, b;
        int codeA;
    };
    // With 60.00 in split (a), the 40.00 left goes into (b), the first split of zero amount.
    // 150.00 is cut to the 100.00 there is, which leaves nothing for (b).
    const Case cases[] = {
        {"{Home}60{F1}", 6000, 4000, 0},          // F1 in split (a)
        {"{Home}60{Enter}{F1}", 6000, 4000, 0},   // F1 in index (a)
        {"{Home}150{F1}", 10000, 0, 0},           // more than the amount
        {"{Enter}1501{F1}", 10000, 10000, 1501},  // (a) becomes an asset split
    };
    for (const Case& c : cases) {
        TransactionEntry entry = blankEntry();
        EXPECT_EQ(run(std::string("01{Enter}{Enter}{Enter}{Enter}{Home}100{Enter}") + c.keys, entry,
                      setup()),
                  FormEnd::Store)
            << c.keys;
        const Splits splits = splitsOf(entry.values);
        EXPECT_EQ(splits.amounts[0], c.a) << c.keys;
        EXPECT_EQ(splits.amounts[1], c.b) << c.keys;
        EXPECT_EQ(splits.codes[0], c.codeA) << c.keys;
        // Split (b) was never visited, so the form has to draw it again itself after the sharing.
        EXPECT_EQ(fixture.console.text(20, 62, 8), entry.values[splitAmountField(1)]) << c.keys;
    }
}

TEST_F(TransactionFormTest, EscInAnAmountFieldPutsItsValueBack) {
    TransactionEntry entry = blankEntry();
    // The 77 is still being typed when Esc comes, so it must reach neither the values nor the
    // amount.
    EXPECT_EQ(run("{Down*4}{Home}77{Esc}", entry, setup()), FormEnd::Escape);
    EXPECT_EQ(entry.values[kAmountField], "    0.00");
}

TEST_F(TransactionFormTest, ABalanceBeyondTheFieldResetsTheAmount) {
    accounts.slots[0].balance = 999999900;  // 9999999.00
    TransactionEntry entry = blankEntry();
    // The code d makes the amount add to the balance; a blank reference would take it off and stay
    // in range. 9999999.00 + 5.00 = 10000004.00 needs eleven characters where the field has ten,
    // so amount and split go back to zero.
    EXPECT_EQ(run("01{Enter}d{Enter}{Enter}{Enter}{Home}5{Enter}{F1}", entry, setup()),
              FormEnd::Store);
    EXPECT_EQ(entry.amount, 0);
    EXPECT_EQ(entry.values[kAmountField], "    0.00");
    EXPECT_EQ(entry.newBalance, 999999900);
    EXPECT_EQ(entry.values[splitAmountField(0)], "    0.00");
}

TEST_F(TransactionFormTest, F2CarriesThePreviousValuesWithTheNextChequeNumber) {
    struct Case {
        const char* previousReference;
        const char* carried;
    };
    // The second case carries through all the digits into the leading zero, and the reference
    // keeps its five characters.
    for (const Case& c : {Case{"1234 ", "1235 "}, Case{"0999 ", "1000 "}}) {
        previous = formValuesFromRecord(blankTransaction("070426"));
        previous[kReferenceField] = c.previousReference;
        previous[kPayeeField] = std::string("RENT") + std::string(26, ' ');
        TransactionEntry entry = blankEntry();
        // F2 is pressed once in the reference and once in the payee, each time for that field; the
        // two Enters between them pass the date.
        EXPECT_EQ(run("{Down}{F2}{Enter}{Enter}{F2}{F1}", entry, setup()), FormEnd::Store);
        EXPECT_EQ(entry.values[kReferenceField], c.carried);
        EXPECT_EQ(entry.values[kPayeeField].substr(0, 4), "RENT");
    }
}

TEST_F(TransactionFormTest, F5PicksTheAccountAndTheIndexCode) {
    TransactionEntry entry = blankEntry();
    // The account list opens on slot 1; Down twice reaches slot 3 (empty, not chosen), Up
    // goes back to slot 2.
    EXPECT_EQ(run("{F5}{Down}{Down}{Enter}{Up}{Enter}{F1}", entry, setup()), FormEnd::Store);
    EXPECT_EQ(entry.slot, 2);
    EXPECT_EQ(entry.values[kAccountIdField], "02  ");

    entry = blankEntry();
    // The loop starts at the field the entry names, so this goes straight to the index of split
    // (a). The code reached depends on how the loaded lists are divided into pages.
    entry.formField = 9;
    EXPECT_EQ(run("{F5}{PgDn}{Down*2}{Enter}{F1}", entry, setup()), FormEnd::Store);
    EXPECT_EQ(entry.values[splitIndexField(0)], "0203");
}

TEST_F(TransactionFormTest, ModifyTakesTheOldAmountOffItsAccount) {
    std::string record = testing::storedRecord("01", "1001", "070426", "GROCER", 2500, 97500);
    accounts.slots[0].balance = 97500;
    TransactionEntry entry = startEntry(formValuesFromRecord(record));
    TransactionFormSetup modify = setup(FormMode::Modify);
    // The origin is slot 1 with 25.00 taken off. Its shown balance is left empty so that the form
    // computes the balance in any case.
    modify.origin = {1, -2500, 0, ""};
    EXPECT_EQ(run("{Enter}{Enter}{Enter}{Enter}{Home}30{F1}", entry, modify), FormEnd::Store);
    // The old amount is put back before the new one is taken off: 97500 + 2500 - 3000 = 97000.
    EXPECT_EQ(entry.newBalance, 97000);

    entry = startEntry(formValuesFromRecord(record));
    EXPECT_EQ(run("{Home}0201{F1}", entry, modify), FormEnd::Store);
    EXPECT_EQ(entry.slot, 2);
    EXPECT_EQ(entry.targetSlot, 0);  // no transfer out of a modification
    EXPECT_EQ(entry.values[kAccountIdField], "02  ");
    // Account 02 never had the old amount, so nothing is put back there: 50000 - 2500 = 47500. The
    // form only reads the account table, so the first run did not alter these balances.
    EXPECT_EQ(entry.newBalance, 47500);
}

TEST_F(TransactionFormTest, NamingATransferTargetLaterStillClearsADepositCode) {
    TransactionEntry entry = blankEntry();
    // F1 is pressed in the account field, after the reference was already accepted for an entry
    // without a target. The reference therefore has to be checked again before storing, or the d
    // would stay in a transfer.
    EXPECT_EQ(run("{Down}d{Enter}{Up}{Up}0102{F1}", entry, setup()), FormEnd::Store);
    EXPECT_EQ(entry.targetSlot, 2);
    EXPECT_EQ(entry.values[kReferenceField], "     ");
}

TEST_F(TransactionFormTest, F3TakesTheNextTemplateOnlyWhileOneRemains) {
    int bypassed = 0;
    TransactionFormSetup withTemplates = setup();
    // Both functions share the counter by reference, so the first F3 makes this false and the
    // second does nothing. Setting the counter to 0 further down makes a template available again.
    withTemplates.canBypass = [&] { return bypassed < 1; };
    withTemplates.bypass = [&](FormValues& values) {
        ++bypassed;
        values[kPayeeField] = std::string("NEXT") + std::string(26, ' ');
    };
    TransactionEntry entry = blankEntry();
    EXPECT_EQ(run("{Down}{F3}{F3}{F1}", entry, withTemplates), FormEnd::Store);
    EXPECT_EQ(bypassed, 1);
    // F3 was pressed in the reference field; taking a template puts the entry back on the account
    // field.
    EXPECT_EQ(entry.formField, 2);
    EXPECT_EQ(entry.values[kPayeeField].substr(0, 4), "NEXT");

    entry = blankEntry();
    bypassed = 0;
    // The functions stay set and a template is available, so the mode alone has to stop F3.
    withTemplates.mode = FormMode::Modify;
    EXPECT_EQ(run("{F3}{F1}", entry, withTemplates), FormEnd::Store);
    EXPECT_EQ(bypassed, 0);
}

}  // namespace
}  // namespace homefin
