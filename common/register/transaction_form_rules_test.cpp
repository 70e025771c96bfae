/*
 * Checks the form rules directly, with hand-made accounts, splits and records and without a screen
 * or key input. Most tests run a table of cases through one function and print the case's text on
 * failure, so a new rule usually needs only a new row. Amounts are given in cents and texts at
 * their full field width, because trailing blanks are part of the expected result.
 */
#include "common/register/transaction_form_rules.h"

#include <gtest/gtest.h>

#include "formats/transaction_record.h"

namespace homefin {
namespace {

constexpr std::int64_t kMaxBalance = 999999999;  // 9999999.99

// Index 0 is slot 1, so these accounts are slots 1, 2 and 6. The tests rely on 1 and 2 following
// the checking rules and 6 the charge rules.
AccountTable accounts() {
    AccountTable table;
    table.slots[0].id = "01";
    table.slots[1].id = "02";
    table.slots[5].id = "06";
    return table;
}

// Amounts and codes left out of the braces are zero, which makes a split both free to take the
// rest and without a category.
Splits splits(std::array<std::int64_t, 6> amounts, std::array<int, 6> codes = {}) {
    return Splits{amounts, codes};
}

TEST(SplitRedistribution, SharesTheAmountAmongCategorySplits) {
    struct Case {
        const char* name;
        std::int64_t amount;
        Splits before;
        std::array<std::int64_t, 6> after;
    };
    // The codes 1410 and 1501 lie on either side of the border between categories and
    // asset/liability splits. With 5000 already in the first split, 1410 leaves 5000 for the
    // second, while 1501 leaves the full 10000.
    const Case cases[] = {
        {"a new transaction puts all into (a)", 10000, splits({}), {10000, 0, 0, 0, 0, 0}},
        {"what (a) leaves goes into (b)", 10000, splits({6000}), {6000, 4000, 0, 0, 0, 0}},
        {"a split above the rest is cut", 10000, splits({6000, 7000}), {6000, 4000, 0, 0, 0, 0}},
        {"splits beyond the amount become zero",
         5000,
         splits({5000, 2000, 1000}),
         {5000, 0, 0, 0, 0, 0}},
        {"an asset/liability split stands apart",
         10000,
         splits({5000}, {1501}),
         {5000, 10000, 0, 0, 0, 0}},
        {"1410 is still a category", 10000, splits({5000}, {1410}), {5000, 5000, 0, 0, 0, 0}},
        {"no zero split keeps the rest out",
         10000,
         splits({1000, 1000, 1000, 1000, 1000, 1000}),
         {1000, 1000, 1000, 1000, 1000, 1000}},
        {"a rest above 99999.99 is cut and shared again",
         9999999,
         splits({-500000}),
         {-500000, 9999999, 500000, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The sharing works in place, so a copy is changed and c.before stays available to show
        // that the codes did not move.
        Splits shared = c.before;
        redistributeSplits(c.amount, shared);
        EXPECT_EQ(shared.amounts, c.after) << c.name;
        EXPECT_EQ(shared.codes, c.before.codes) << c.name;
    }
}

TEST(AccountField, AcceptsKnownIdsAndTransferTargets) {
    const AccountTable table = accounts();
    struct Case {
        const char* text;
        TransferTargets targets;
        bool valid;
        const char* kept;
        int slot;
        int target;
    };
    // Slots are expected as 1-based numbers with 0 for none. The last row has the same text as the
    // fourth, so only the target setting can explain the lost "02".
    const Case cases[] = {
        {"    ", TransferTargets::Allowed, true, "    ", 0, 0},
        {"01  ", TransferTargets::Allowed, true, "01  ", 1, 0},
        {" 01 ", TransferTargets::Allowed, true, "01  ", 1, 0},
        {"0102", TransferTargets::Allowed, true, "0102", 1, 2},
        {"0106", TransferTargets::Allowed, true, "0106", 1, 6},
        {"0109", TransferTargets::Allowed, false, "", 1, 0},
        {"09  ", TransferTargets::Allowed, false, "", 0, 0},
        {"0102", TransferTargets::None, true, "01  ", 1, 0},
    };
    for (const Case& c : cases) {
        const AccountCheck check = checkAccountField(c.text, table, c.targets);
        EXPECT_EQ(check.valid, c.valid) << c.text;
        // For a refused text only the refusal is checked; the kept text and target in those rows
        // are placeholders.
        if (!c.valid) continue;
        EXPECT_EQ(check.text, c.kept) << c.text;
        EXPECT_EQ(check.slot, c.slot) << c.text;
        EXPECT_EQ(check.targetSlot, c.target) << c.text;
    }
}

// The texts of a form description that may say anything: the transfer offer goes, the rest of
// the text stays, and what cannot be cut cleanly gives the built-in help.
TEST(AccountField, TheHelpOfAFormWithoutTransferDoesNotOfferOne) {
    // The last two rows reach the built-in help by different ways: one has no comma before the
    // word, the other still names a transfer after its clause is cut.
    struct Case {
        const char* help;
        const char* shown;
    } cases[] = {
        {"ENTER THE ACCOUNT ID, OR TWO IDS FOR A TRANSFER  <F5> ACCOUNT LIST",
         "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST"},
        {"ACCOUNT ID, or two for a transfer", "ACCOUNT ID"},
        {"ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST", "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST"},
        {"TWO IDS MAKE A TRANSFER  <F5> LIST", "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST"},
        {"ID, OR TWO, A TRANSFER  <F5> TRANSFER LIST", "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST"},
    };
    for (const Case& c : cases) EXPECT_EQ(singleAccountHelp(c.help), c.shown) << c.help;

    // The third item must take its indented continuation with it. The final line is no item but
    // names transfers, so it goes alone, while the first line stays.
    const std::vector<std::string> lines = {
        "Not one of yours.", "  *An ID",  "  *Two IDs to transfer",
        "   from the first", "  *Blanks", "Transfers are made in a new entry."};
    EXPECT_EQ(singleAccountExplanation(lines),
              (std::vector<std::string>{"Not one of yours.", "  *An ID", "  *Blanks"}));
}

TEST(ReferenceField, FollowsTheAccountKindAndTheTransferRule) {
    struct Case {
        const char* text;
        int slot;
        bool transfer;
        bool valid;
        const char* kept;
    };
    // Upper-case codes come back in lower case and " 1001" is moved to the left, so the kept texts
    // show the normalized form. The same "D" is kept without a transfer and cleared with one.
    const Case cases[] = {
        {"D    ", 1, false, true, "d    "}, {"p    ", 1, false, false, ""},
        {"P    ", 6, false, true, "p    "}, {"d    ", 6, false, false, ""},
        {" 1001", 1, false, true, "1001 "}, {"c    ", 6, false, true, "c    "},
        {"x    ", 0, false, true, "x    "},  // without an account anything goes
        {"D    ", 1, true, true, "     "},   // a transfer keeps only t, w and c
        {"T    ", 1, true, true, "t    "},  {"1234 ", 1, true, true, "1234 "},
    };
    for (const Case& c : cases) {
        const ReferenceCheck check = checkReferenceField(c.text, c.slot, c.transfer);
        EXPECT_EQ(check.valid, c.valid) << c.text << " slot " << c.slot;
        // The kept text matters only for an accepted reference, so the refused rows leave it
        // empty.
        if (c.valid) {
            EXPECT_EQ(check.text, c.kept) << c.text;
        }
    }
    // REGAUTO applies the checking rules to a template without an account.
    EXPECT_FALSE(checkReferenceField("p", 0, false, AccountKind::Checking).valid);
    // The pair differs only in the code: "p" is refused and "d" accepted, which shows that the
    // given kind is applied although the slot is 0.
    EXPECT_TRUE(checkReferenceField("d", 0, false, AccountKind::Checking).valid);
}

// The two limits are tested at their exact values and then with the next whole amount beyond each.
// Blanks around "12.3" are ignored and the missing cent digit counts as zero, giving 1230.
TEST(AmountField, HoldsTheRangeOfTheSevenCharacterField) {
    EXPECT_EQ(checkAmountField("99999.99"), 9999999);
    EXPECT_EQ(checkAmountField("-9999.99"), -999999);
    EXPECT_EQ(checkAmountField("  12.3  "), 1230);
    EXPECT_FALSE(checkAmountField("100000").has_value());
    EXPECT_FALSE(checkAmountField("-10000").has_value());
}

TEST(Balance, FollowsTheSignRuleAndRefusesAmountsBeyondTheField) {
    // A cheque from checking, a deposit, a charge, a payment, no account.
    EXPECT_EQ(computeBalance(100000, 1, '1', 2500).newBalance, 97500);
    // The code alone decides the direction: 2500 is added here but taken off for the cheque above.
    // On slot 6 a charge raises the balance owed and a payment lowers it.
    EXPECT_EQ(computeBalance(100000, 1, 'd', 2500).newBalance, 102500);
    EXPECT_EQ(computeBalance(20000, 6, 'c', 1000).newBalance, 21000);
    EXPECT_EQ(computeBalance(20000, 6, 'p', 1000).newBalance, 19000);
    EXPECT_EQ(computeBalance(20000, 0, 'd', 1000).newBalance, 0);

    // 999999899 plus 200 is 1000000099, above the largest balance, so the old balance must come
    // back. Adding 100 instead lands exactly on the maximum and is accepted.
    const BalanceResult over = computeBalance(kMaxBalance - 100, 1, 'd', 200);
    EXPECT_TRUE(over.amountRefused);
    EXPECT_EQ(over.newBalance, kMaxBalance - 100);
    EXPECT_FALSE(computeBalance(kMaxBalance - 100, 1, 'd', 100).amountRefused);
    // The lower limit is nearer to zero because of the sign: -99999949 less 100 is -100000049,
    // which no longer fits.
    EXPECT_TRUE(computeBalance(-99999999 + 50, 1, '1', 100).amountRefused);

    // The receiving account of a transfer must hold its new balance too.
    EXPECT_TRUE(computeBalance(0, 1, '1', 200, 2, kMaxBalance - 100).amountRefused);
    // The same 2500 raises the balance of checking slot 2 and lowers what is owed on slot 6.
    EXPECT_EQ(transferTargetBalance(50000, 2, 2500), 52500);
    EXPECT_EQ(transferTargetBalance(20000, 6, 2500), 17500);
}

// Only the jumps over 7 and the two wraps are special; the last check stands for the ordinary step
// by one.
TEST(FormFields, LoopFromTwoToNineteenWithoutTheBalance) {
    EXPECT_EQ(nextFormField(6), 8);
    EXPECT_EQ(previousFormField(8), 6);
    EXPECT_EQ(nextFormField(19), 2);
    EXPECT_EQ(previousFormField(2), 19);
    EXPECT_EQ(nextFormField(2), 3);
}

TEST(FormValues, RoundTripARecordThroughTheShownForm) {
    // The values are chosen for the hard parts of the conversion: a negative amount under one
    // unit, a negative balance, and a second split filled while the first stays zero.
    std::string record = blankTransaction("070426");
    setClearanceFlag(record, 'R');
    setTransactionField(record, kAccountIdField, "01");
    setTransactionField(record, kReferenceField, "1001");
    setTransactionField(record, kPayeeField, "GROCER");
    setTransactionMoney(record, kAmountField, -5);
    setTransactionMoney(record, kBalanceField, -123456);
    setTransactionMoney(record, splitAmountField(1), 2500);
    setSplitIndex(record, 1, 203);

    const FormValues values = formValuesFromRecord(record);
    EXPECT_EQ(values[kAccountIdField], "01  ");
    EXPECT_EQ(values[kDateField], "07/04/26");
    EXPECT_EQ(values[kAmountField], "   -0.05");
    EXPECT_EQ(values[kBalanceField], "  -1234.56");
    EXPECT_EQ(values[splitAmountField(1)], "   25.00");
    EXPECT_EQ(values[splitIndexField(1)], "0203");

    std::string rebuilt = recordFromFormValues(values);
    EXPECT_EQ(rebuilt[0], 'U');  // a built record starts outstanding
    // The flag is the one thing the form does not carry back, so it is restored before the whole
    // records are compared.
    rebuilt[0] = 'R';
    EXPECT_EQ(rebuilt, record);

    FormValues shownTemplate = values;
    // The asterisks must not be read as money; nine blanks show that the balance field was never
    // written.
    shownTemplate[kBalanceField] = kTemplateBalance;
    EXPECT_EQ(transactionField(recordFromFormValues(shownTemplate), kBalanceField),
              std::string(9, ' '));
}

}  // namespace
}  // namespace homefin
