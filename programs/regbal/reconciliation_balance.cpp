// The second half of the monthly reconciliation: the account choice, the bank balance, the
// outstanding sums over the whole register, the result and, when the checkbook does not
// balance, the transactions that most likely explain the difference.

#include <cmath>

#include "common/register/account_table.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/field_editor.h"
#include "formats/account_file.h"
#include "formats/fixed_fields.h"
#include "formats/money_text.h"
#include "platform/keys.h"
#include "programs/regbal/out_of_balance_hint.h"
#include "programs/regbal/outstanding.h"
#include "programs/regbal/reconciliation.h"

namespace homefin::regbal {
namespace {

const std::string kChoiceHelp = "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <Enter> EXECUTE";
const std::string kBalancedQuestion = "CHECKBOOK IS BALANCED - RECONCILE ANOTHER ACCOUNT?(Y/N)";
const std::string kOutOfBalance = "CHECKBOOK OUT OF BALANCE";

// The headings, account lines and highlight all span these 51 characters; the two borders come on
// top.
constexpr int kChoiceInnerWidth = 51;
constexpr int kChoiceColumn = 14;
// Twelve characters from column 45 end in column 56, as do the ten of the bank balance field from
// column 47, so the amounts line up on the right.
constexpr int kMoneyColumn = 45;
constexpr int kBankBalanceRow = 10;
constexpr int kBankBalanceColumn = 47;
constexpr int kDepositsRow = 12;
constexpr int kChequesRow = 14;
constexpr int kWithdrawalsRow = 16;
constexpr int kCalculatedRow = 18;
constexpr int kCheckbookRow = 20;
constexpr int kDifferenceRow = 22;
constexpr int kFirstHintRow = 23;

// Money on the balance screen: 12 characters, the record form padded to 11 with the point.
void showMoney(ProgramContext& context, std::int64_t cents, int row) {
    printAt(context, displayMoneyField(formatMoneyField(cents, 11)), row, kMoneyColumn, kNormal);
}

// The fixed parts and the id take 11 characters, so the two fields must give 20 each for the right
// border to line up with the heading.
std::string choiceLine(const AccountSlot& account) {
    return "   " + fitText(account.id, 2) + "    " +
           fieldText(account.record, kCheckingAccountFields[1]) + " " +
           fieldText(account.record, kCheckingAccountFields[2]) + " ";
}

void highlightChoice(ProgramContext& context, int slot, bool on) {
    // Slots count from 1, so the first account is on row 13. The column starts one past the
    // border, which keeps its normal colour.
    fillAttribute(context, 12 + slot, kChoiceColumn + 1, kChoiceInnerWidth,
                  on ? kFieldHighlight : kNormal);
}

// Step 6: the box of the five checking accounts. The chosen slot, or 0 after Esc.
int chooseAccount(ProgramContext& context, const AccountTable& accounts) {
    clearWorkArea(context);
    printAt(context, boxTop(kChoiceInnerWidth), 10, kChoiceColumn, kNormal);
    const std::string heading[2] = {" ID Code     Account Number      Account Type      ",
                                    " ------- -------------------- -------------------- "};
    for (int line = 0; line < 2; ++line)
        printAt(context, "\xB3" + heading[line] + "\xB3", 11 + line, kChoiceColumn, kNormal);
    for (int slot = 1; slot <= kLastCheckingSlot; ++slot)
        printAt(context, "\xB3" + choiceLine(accounts.slot(slot)) + "\xB3", 12 + slot,
                kChoiceColumn, kNormal);
    // Row 18 closes the box directly under five accounts on rows 13 to 17; another slot would need
    // this row moved.
    printAt(context, boxBottom(kChoiceInnerWidth), 18, kChoiceColumn, kNormal);
    int slot = 1;
    highlightChoice(context, slot, true);
    showMessage(context, "SELECT ACCOUNT TO BE RECONCILED");
    showHelpLine(context, kChoiceHelp);
    for (;;) {
        const std::string keyText = getKey(context);
        if (keyText == key::Up || keyText == key::Down) {
            // The old row is reset before the slot changes, because the row is worked out from the
            // slot.
            highlightChoice(context, slot, false);
            if (keyText == key::Up)
                slot = slot == 1 ? kLastCheckingSlot : slot - 1;
            else
                slot = slot == kLastCheckingSlot ? 1 : slot + 1;
            highlightChoice(context, slot, true);
        } else if (keyText == key::Enter) {
            // Enter on a slot without an id is ignored, so a slot returned from here has an
            // account.
            if (!accounts.slot(slot).id.empty()) return slot;
        } else if (leavesBack(keyText)) {
            return 0;
        }
    }
}

void printCentred(ProgramContext& context, const std::string& text, int row) {
    const int length = static_cast<int>(text.size());
    // Halves round away from zero: a text of 21 characters gives 28.5 and starts in column 29. Up
    // to 77 characters keep the column at 1 or more.
    const int column = static_cast<int>(std::lround((78.0 - length) / 2.0));
    printAt(context, text, row, column, kNormal);
}

// Step 7.
void drawBalanceScreen(ProgramContext& context, const AccountSlot& account) {
    clearWorkArea(context);
    showHelpLine(context, help::kEscape);
    showMessage(context, "ENTER BANK BALANCE");
    // Trailing blanks are trimmed first, since they would count towards the length and push the
    // name to the left.
    printCentred(context, trimRight(fieldText(account.record, kCheckingAccountFields[2])), 5);
    printCentred(context, trimRight(fieldText(account.record, kCheckingAccountFields[3])), 6);
    printAt(context,
            "Account Number: " + fieldText(account.record, kCheckingAccountFields[1]) + " (" +
                account.id + ")",
            8, 17, kNormal);
    printAt(context, "          Bank Balance:", kBankBalanceRow, 20, kNormal);
    // The zeros of the three outstanding rows stand until showResult prints the sums over them;
    // they end in column 56 like the amounts that replace them.
    printAt(context, "+    Deposits Outstanding:          0.00", kDepositsRow, 17, kNormal);
    printAt(context, "-      Checks Outstanding:          0.00", kChequesRow, 17, kNormal);
    printAt(context, "- Withdrawals Outstanding:          0.00", kWithdrawalsRow, 17, kNormal);
    printAt(context, "                        ==============", 17, 20, kNormal);
    printAt(context, "=   Calculated Balance:", kCalculatedRow, 20, kNormal);
    printAt(context, "     Checkbook Balance:", kCheckbookRow, 20, kNormal);
    printAt(context, "            Difference:", kDifferenceRow, 20, kNormal);
}

// Step 8: the bank balance in cents, or nothing after Esc.
std::optional<std::int64_t> enterBankBalance(ProgramContext& context) {
    Field field;
    field.row = kBankBalanceRow;
    field.column = kBankBalanceColumn;
    field.text = std::string(10, ' ');
    field.type = FieldType::Amount;
    for (;;) {
        // Kept so that an amount that does not fit can be undone. As only that case comes round
        // again, every attempt starts from ten blanks.
        const std::string before = field.text;
        const std::string endKey = editField(context, field);
        // Tested before the amount, so Esc works whatever has been typed.
        if (leavesBack(endKey)) return std::nullopt;
        const std::int64_t cents = typedAmountCents(field.text);
        if (moneyFits(cents, kBalanceWidth)) {
            // The amount is printed again in the standard form, which may differ from the way it
            // was typed.
            field.text = formatMoneyDisplay(cents, 10);
            printAt(context, field.text, field.row, field.column, kNormal);
            return cents;
        }
        field.text = before;
    }
}

// Steps 9 and 10 for one bank balance: true to start over, false to leave.
ReconciliationEnd showResult(Session& session, const AccountSlot& account,
                             std::int64_t bankBalance) {
    ProgramContext& context = session.context;
    const std::int64_t checkbook = account.balance;
    // Shown before the pass, so that it is on the screen while the register is read.
    showMoney(context, checkbook, kCheckbookRow);
    standBy(context);
    // gatherOutstanding takes the number of records from the session, so the counters must be
    // current before it runs.
    rereadCounters(session);
    // The id is brought to two characters because the pass compares it with a two-character field.
    const ReconciliationPass pass = gatherOutstanding(session, fitText(account.id, 2));
    showMoney(context, pass.totals.deposits, kDepositsRow);
    showMoney(context, pass.totals.cheques, kChequesRow);
    showMoney(context, pass.totals.withdrawals, kWithdrawalsRow);
    const std::int64_t calculated = calculatedBalance(bankBalance, pass.totals);
    // explainDifference relies on this order of subtraction. A checkbook balance of 1130.00
    // against a calculated 1104.50 gives 2550, which fits a cheque of 25.50 that the bank has
    // cleared but nobody marked.
    const std::int64_t difference = checkbook - calculated;
    showMoney(context, calculated, kCalculatedRow);
    showMoney(context, difference, kDifferenceRow);

    // Both sides are whole cents, so the comparison is exact and one cent counts as out of
    // balance.
    if (difference == 0) {
        showHelpLine(context, help::kMenu);
        showMessage(context, kBalancedQuestion);
        for (;;) {
            const std::string answer = getKey(context);
            // Y goes back to the choice of records, N and Esc end the reconciliation, and other
            // keys are passed over.
            if (answer == "Y") return ReconciliationEnd::StartOver;
            if (answer == "N" || leavesBack(answer)) return ReconciliationEnd::Leave;
        }
    }
    showHelpLine(context, "<Esc> START OVER");
    showMessage(context, kOutOfBalance);
    // The explanations index into pass.transactions, so both calls must get this same vector.
    const auto rows = hintRows(pass.transactions, explainDifference(pass.transactions, difference));
    for (std::size_t row = 0; row < rows.size(); ++row)
        printAt(context, rows[row], kFirstHintRow + static_cast<int>(row), 2, kNormal);
    // Only a key that leaves is accepted, so the hints stay up until the user has finished with
    // them.
    while (!leavesBack(getKey(context))) {
    }
    return ReconciliationEnd::StartOver;
}

}  // namespace

ReconciliationEnd reconcileOneAccount(Session& session) {
    ProgramContext& context = session.context;
    // Another turn happens only when Esc is pressed at the bank balance: the accounts are loaded
    // again and the choice starts over.
    for (;;) {
        clearWorkArea(context);
        const AccountTable accounts = loadAccountTable(context, kWorkChannel);
        const int slot = chooseAccount(context, accounts);
        // Esc in the account box leads back to choosing records, not out of the reconciliation.
        if (slot == 0) return ReconciliationEnd::StartOver;
        // A reference into the table, which therefore has to live until showResult returns.
        const AccountSlot& account = accounts.slot(slot);
        drawBalanceScreen(context, account);
        const std::optional<std::int64_t> bankBalance = enterBankBalance(context);
        if (!bankBalance) continue;
        return showResult(session, account, *bankBalance);
    }
}

}  // namespace homefin::regbal
