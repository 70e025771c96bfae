/*
 * Counts transactions and adds up their money per account slot, then lets the user browse the
 * result on screen. The account table is loaded and the source of the records chosen before a
 * single pass over those records fills the totals. After that nothing is recounted: the two tables
 * and the detail box only read the account table and the totals. The one piece of state that
 * changes while browsing is the selected slot, and its number also decides which of the two tables
 * is on the screen.
 */
#include "programs/regbal/analysis.h"

#include "common/register/account_table.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/account_file.h"
#include "formats/fixed_fields.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/regbal/analysis_totals.h"

namespace homefin::regbal {
namespace {

const std::string kCheckingHeader[3] = {
    " ID   # of     Total of     Total of    Total  Cash    Current",
    "Code  Trans   All Checks    Deposits    Withdrawals    Balance",
    "----  ------  -----------  -----------  -----------  -----------"};
const std::string kChargeHeader[3] = {
    " ID   # of     Total of    Tot of All     Current       Credit",
    "Code  Trans   All Charges   Payments      Balance       Limit",
    "----  ------  -----------  -----------  -----------  -----------"};

const std::string kTableHelp =
    "<Esc> MENU  " + help::kUpDownHint + " SELECT  <Enter> ACCOUNT DETAILS  <F1> TURN PAGE";

constexpr int kFirstTableRow = 8;
constexpr int kFirstChargeSlot = kLastCheckingSlot + 1;

// Money in 12 characters: the record form padded to 11, the point before the last two digits.
std::string tableMoney(std::int64_t cents) {
    // 123456 cents become "     123456" and then "     1234.56".
    return displayMoneyField(formatMoneyField(cents, 11));
}

// The limit is shown as the text stored in the account record, not converted to cents. A blank
// field gives a zero of the same ten characters, which at column 61 ends in column 70, where a
// twelve-character amount at column 59 would end too.
std::string creditLimitText(const AccountSlot& slot) {
    const std::string text = fieldText(slot.record, kCreditLimitField);
    return isBlank(text) ? "      0.00" : text;
}

bool onCheckingTable(int slot) {
    return slot <= kLastCheckingSlot;
}

// Both tables start on row 8, so a row number alone does not identify a slot: slots 1 and 6 both
// give row 8.
int tableRowOf(int slot) {
    return kFirstTableRow + (onCheckingTable(slot) ? slot - 1 : slot - kFirstChargeSlot);
}

// Holds references only, so the account table and the totals must outlive it.
struct AnalysisView {
    const AccountTable& accounts;
    const AnalysisTotals& totals;
    int selected = 1;
};

// The ID is fitted to two characters, so an empty slot still gets a four-column cell that can
// carry the highlight.
void drawIdCell(ProgramContext& context, const AnalysisView& view, int slot, bool selected) {
    const std::string id = fitText(view.accounts.slot(slot).id, 2);
    printAt(context, " " + id + " ", tableRowOf(slot), 8, selected ? kFieldHighlight : kNormal);
}

// Picks the table from the selected slot. The work area is cleared first because the tables differ
// in length, and rows of the longer one would otherwise stay below the shorter.
void drawTable(ProgramContext& context, const AnalysisView& view) {
    clearWorkArea(context);
    const bool checking = onCheckingTable(view.selected);
    const std::string* header = checking ? kCheckingHeader : kChargeHeader;
    for (int line = 0; line < 3; ++line) printAt(context, header[line], 5 + line, 8, kNormal);
    const int first = checking ? 1 : kFirstChargeSlot;
    const int last = checking ? kLastCheckingSlot : kAccountSlotCount;
    for (int slot = first; slot <= last; ++slot) {
        const AccountSlot& account = view.accounts.slot(slot);
        const AccountTotals& totals = view.totals.slot(slot);
        const int row = tableRowOf(slot);
        drawIdCell(context, view, slot, slot == view.selected);
        printAt(context, rightAlign(std::to_string(totals.count), 4), row, 15, kNormal);
        printAt(context, tableMoney(totals.chequesOrCharges), row, 20, kNormal);
        printAt(context, tableMoney(totals.depositsOrPayments), row, 33, kNormal);
        // The totals depend on the chosen records, but the balance comes from the account itself.
        // After a last search with one cheque of 12.34 and 20.00 in cash, the balance still reads
        // 1234.56.
        if (checking) {
            printAt(context, tableMoney(totals.cashWithdrawals), row, 46, kNormal);
            printAt(context, tableMoney(account.balance), row, 59, kNormal);
        } else {
            printAt(context, tableMoney(account.balance), row, 46, kNormal);
            printAt(context, creditLimitText(account), row, 61, kNormal);
        }
    }
    showHelpLine(context, kTableHelp);
}

// A slot outside the range is ignored, which is what stops Up at the first slot and Down at the
// last. Within one table only two ID cells are repainted.
void select(ProgramContext& context, AnalysisView& view, int slot) {
    if (slot < 1 || slot > kAccountSlotCount || slot == view.selected) return;
    const bool sameTable = onCheckingTable(slot) == onCheckingTable(view.selected);
    if (sameTable) {
        drawIdCell(context, view, view.selected, false);
        view.selected = slot;
        drawIdCell(context, view, view.selected, true);
        return;
    }
    // Must be set before drawing, since drawTable reads it to choose the table and the highlighted
    // cell.
    view.selected = slot;
    drawTable(context, view);
}

struct DetailLine {
    std::string checkingLabel;
    std::string chargeLabel;
};

// The order must match the values array in showDetails, which is paired with these labels by
// index. The last two lines differ in meaning between the two kinds of account.
const DetailLine kDetailLabels[7] = {
    {"Account Type---->", "Account Type---->"},
    {"Account Number-->", "Account Number-->"},
    {"Number of Transactions--->", "Number of Transactions--->"},
    {"Total of All Checks------>", "Total of All Charges----->"},
    {"Total of All Deposits---->", "Total of All Payments---->"},
    {"Total Cash Withdrawals--->", "Current Balance---------->"},
    {"Current Balance---------->", "Credit Limit------------->"},
};

void showDetails(ProgramContext& context, const AnalysisView& view) {
    const int slot = view.selected;
    const AccountSlot& account = view.accounts.slot(slot);
    const AccountTotals& totals = view.totals.slot(slot);
    const bool checking = onCheckingTable(slot);

    // The saved area is exactly the box, rows 4 to 20 and columns 32 to 77. It has to be taken
    // before the first border is drawn, and a larger box needs a larger area here.
    const SavedRect under = saveRect(context, 4, 32, 46, 17);
    printAt(context, boxTop(44), 4, 32, kNormal);
    for (int row = 5; row < 20; ++row) printAt(context, boxSide(44), row, 32, kNormal);
    printAt(context, boxBottom(44), 20, 32, kNormal);

    std::string type = fieldText(account.record, kAccountNameField);
    if (!account.id.empty()) type += " (" + account.id + ")";
    const std::string limit = fieldText(account.record, kCreditLimitField);
    const std::string values[7] = {
        type,
        fieldText(account.record, kCheckingAccountFields[1]),
        " " + std::to_string(totals.count),
        tableMoney(totals.chequesOrCharges),
        tableMoney(totals.depositsOrPayments),
        tableMoney(checking ? totals.cashWithdrawals : account.balance),
        checking ? tableMoney(account.balance)
                 : (isBlank(limit) ? std::string("        0.00") : "  " + limit),
    };
    // Seven lines on every second row, 6 to 18, inside the borders on rows 4 and 20.
    for (int line = 0; line < 7; ++line) {
        const std::string& label =
            checking ? kDetailLabels[line].checkingLabel : kDetailLabels[line].chargeLabel;
        printAt(context, label + " " + values[line], 6 + 2 * line, 34, kNormal);
    }
    showHelpLine(context, help::kEscape);
    // Other keys are swallowed, so the selection cannot move while the box covers the table.
    while (!leavesBack(getKey(context))) {
    }
    restoreRect(context, under);
    showHelpLine(context, kTableHelp);
}

void browseTables(ProgramContext& context, AnalysisView& view) {
    drawTable(context, view);
    clearMessage(context);  // the tables speak for themselves: the help line names the keys
    for (;;) {
        const std::string keyText = getKey(context);
        if (keyText == key::Up) {
            // Up from the first charge account shows the checking table from its top.
            select(context, view, view.selected == kFirstChargeSlot ? 1 : view.selected - 1);
        } else if (keyText == key::Down) {
            select(context, view, view.selected + 1);
        } else if (keyText == key::F1) {
            // F1 goes to the first slot of the other table, so pressing it twice from slot 3 ends
            // on slot 1.
            select(context, view, onCheckingTable(view.selected) ? kFirstChargeSlot : 1);
        } else if (keyText == key::Enter) {
            // A slot without an ID has no account to show, so Enter leaves the screen as it is.
            if (!view.accounts.slot(view.selected).id.empty()) showDetails(context, view);
        } else if (leavesBack(keyText)) {
            return;
        }
    }
}

}  // namespace

AnalysisTotals analyzeRecords(Session& session, const AccountTable& accounts,
                              const RecordSource& source) {
    // The record number is not needed, only the text of each record. A record whose account is not
    // in the table, such as 99 in the tests, adds to none of the rows.
    AnalysisCounter counter(accounts);
    forEachRecord(session, source, [&](int, std::string_view record) { counter.add(record); });
    return counter.totals();
}

void analyzeTransactions(Session& session) {
    ProgramContext& context = session.context;
    clearWorkArea(context);
    standBy(context);
    const AccountTable accounts = loadAccountTable(context, kWorkChannel);
    rereadCounters(session);
    const std::optional<RecordSource> source = chooseRecords(session);
    // Without a source the function returns before any table is drawn.
    if (!source) return;

    // Shown a second time because the question about the source has used the message line in
    // between.
    standBy(context);
    const AnalysisTotals totals = analyzeRecords(session, accounts, *source);
    AnalysisView view{accounts, totals};
    browseTables(context, view);
}

}  // namespace homefin::regbal
