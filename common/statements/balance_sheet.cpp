/*
 * Builds a balance sheet from the account table and the asset records, and turns it into text for
 * the screen or printer. buildBalanceSheet sorts every entry to one side and adds it to that
 * side's total in the same step, so lists and totals agree. It leaves outOfBalance empty:
 * accountsOutOfBalance works those IDs out separately from the balance chain, and they have to be
 * stored in the sheet before sheetLines or outOfBalanceWarning can mention them. Amounts stay in
 * whole cents until amountLine formats them.
 */
#include "common/statements/balance_sheet.h"

#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"

namespace homefin::statements {
namespace {

constexpr std::size_t kLabelWidth = 56;
constexpr std::size_t kAmountWidth = 16;

std::string trimmed(std::string text) {
    // For an all-blank text the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The label is cut or padded to exactly 56 characters, so the amounts line up in a 16-character
// column and a line takes 72.
std::string amountLine(const std::string& label, std::int64_t cents) {
    std::string line = label.substr(0, kLabelWidth);
    line.resize(kLabelWidth, ' ');
    return line + formatGroupedMoney(cents, kAmountWidth);
}

// Ends the label two columns short of the amount. It must not exceed 54 characters, or the
// unsigned subtraction wraps: "TOTAL LIABILITIES" has 17 and gets 37 blanks before it.
std::string rightLabel(const std::string& label) {
    return std::string(kLabelWidth - 2 - label.size(), ' ') + label;
}

void addSide(std::vector<std::string>& lines, const std::string& heading,
             const std::vector<SheetEntry>& entries, const std::string& totalLabel,
             std::int64_t total) {
    lines.push_back(heading);
    for (const SheetEntry& entry : entries)
        lines.push_back(amountLine("  " + entry.label, entry.cents));
    lines.push_back(std::string(kLabelWidth, ' ') + std::string(kAmountWidth, '-'));
    lines.push_back(amountLine(rightLabel(totalLabel), total));
    lines.push_back("");
}

}  // namespace

BalanceSheet buildBalanceSheet(const AccountTable& accounts,
                               const std::vector<std::string>& assetRecords) {
    BalanceSheet sheet;
    for (int slot = 1; slot <= kAccountSlotCount; ++slot) {
        const AccountSlot& account = accounts.slot(slot);
        // An empty ID marks an unused slot.
        if (account.id.empty()) continue;
        SheetEntry entry{account.id + " " + trimmed(accountName(account.record)), account.balance};
        // Any kind other than Checking goes to the liabilities, with its balance added under the
        // sign it is stored with.
        if (accountKindOfSlot(slot) == AccountKind::Checking) {
            sheet.assets.push_back(entry);
            sheet.totalAssets += entry.cents;
        } else {
            sheet.liabilities.push_back(entry);
            sheet.totalLiabilities += entry.cents;
        }
    }
    for (const std::string& record : assetRecords) {
        if (isDeletedAsset(record)) continue;
        const int index = assetIndex(record);
        SheetEntry entry{assetField(record, kAssetNumberField) + " " +
                             trimmed(assetField(record, kAssetDescriptionField)),
                         assetMoney(record, kAssetValueField)};
        // The index alone decides the side: 2000 is an asset, 3999 a liability, and 1999 or 4000
        // matches neither branch and adds nothing.
        if (index >= 2000 && index <= 2999) {
            sheet.assets.push_back(entry);
            sheet.totalAssets += entry.cents;
        } else if (index >= 3000 && index <= 3999) {
            sheet.liabilities.push_back(entry);
            sheet.totalLiabilities += entry.cents;
        }
    }
    return sheet;
}

std::vector<std::string> accountsOutOfBalance(const AccountTable& accounts,
                                              const BalanceForwardResult& chain) {
    std::vector<std::string> ids;
    for (int slot = 1; slot <= kAccountSlotCount; ++slot)
        if (chain.touched[slot] && accounts.balance(slot) != chain.balances[slot])
            ids.push_back(accounts.slot(slot).id);
    return ids;
}

std::vector<std::string> sheetLines(const BalanceSheet& sheet, const std::string& shownDate) {
    std::vector<std::string> lines = {"BALANCE SHEET AS OF " + shownDate, ""};
    addSide(lines, "ASSETS", sheet.assets, "TOTAL ASSETS", sheet.totalAssets);
    addSide(lines, "LIABILITIES", sheet.liabilities, "TOTAL LIABILITIES", sheet.totalLiabilities);
    lines.push_back(amountLine(rightLabel("NET WORTH"), sheet.netWorth()));
    if (!sheet.outOfBalance.empty()) {
        lines.push_back("");
        for (const std::string& id : sheet.outOfBalance)
            lines.push_back("* ACCOUNT " + id +
                            " IS OUT OF BALANCE WITH ITS TRANSACTIONS: RUN BALANCE FORWARD");
    }
    return lines;
}

std::string outOfBalanceWarning(const BalanceSheet& sheet) {
    if (sheet.outOfBalance.empty()) return "";
    std::string ids;
    for (const std::string& id : sheet.outOfBalance) ids += (ids.empty() ? "" : " ") + id;
    std::string text = "OUT OF BALANCE: " + ids + " - USE BALANCE FORWARD - PRESS ANY KEY";
    // The fixed words take 54 of the 76 characters, leaving 22 for the IDs. Seven two-character
    // IDs with blanks between them need 20 and fit; eight need 23, so the general text without IDs
    // is used.
    return text.size() <= 76 ? text
                             : "ACCOUNTS OUT OF BALANCE - USE BALANCE FORWARD - PRESS ANY KEY";
}

}  // namespace homefin::statements
