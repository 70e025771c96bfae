/*
 * Lays out the account screen from fixed tables and paints it through printAt. The slot number
 * alone decides between the checking and the charge form; a form's labels and its fields stand in
 * separate tables that have to agree in rows, columns and order. drawMainScreen paints the whole
 * screen once, and after that showSlotSelection and drawAccountForm repaint the parts that change.
 * Nothing is remembered between calls: the callers hand in the ID and the field strings to be
 * shown.
 */
#include "programs/regacct/account_form.h"

#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/account_file.h"

namespace homefin::regacct {
namespace {

// The labels that start here are 23 characters long, so they fill columns 28 to 50 and end right
// before the fields at column 51.
constexpr int kLabelColumn = 28;

struct Label {
    int row;
    int column;
    std::string text;
};

bool isChecking(int slot) {
    return accountKindOfSlot(slot) == AccountKind::Checking;
}

// The labels of a form, each in front of the field of the same index (the ID, shown in
// parentheses at column 72, has none; the closing date follows " - ").
std::vector<Label> formLabels(int slot) {
    // The opening date takes columns 51 to 58, so the " - " at 59 fills the gap up to the closing
    // date at 62.
    if (isChecking(slot))
        return {{7, kLabelColumn, "Account Number-------> "},
                {9, kLabelColumn, "Account Type---------> "},
                {11, kLabelColumn, "Bank-----------------> "},
                {13, kLabelColumn, "Banker---------------> "},
                {15, kLabelColumn, "Telephone------------> "},
                {17, kLabelColumn, "Date (From-To)-------> "},
                {17, 59, " - "},
                {19, kLabelColumn, "Last Revision Date---> "},
                {21, kLabelColumn, "Current Balance------> "}};
    return {{7, kLabelColumn, "Account Number-------> "},
            {9, kLabelColumn, "Account Name---------> "},
            {11, kLabelColumn, "Telephone------------> "},
            {13, kLabelColumn, "Valid Date (From)----> "},
            {14, kLabelColumn, "             (To)----> "},
            {16, kLabelColumn, "Last Date of Use-----> "},
            {18, kLabelColumn, "Current Balance------> "},
            {20, kLabelColumn, "Credit Limit---------> "}};
}

}  // namespace

// The entries stand in the order of the strings drawAccountForm gets, so an index means the same
// field in both; a change of order here has to be made in the labels too.
std::vector<AccountFormField> accountForm(int slot) {
    using enum FieldType;
    // The ten widths add up to 146, the length of the whole record.
    if (isChecking(slot))
        return {{2, Text, true, 7, 73, "ENTER ACCOUNT IDENTIFICATION CODE"},
                {20, Text, true, 7, 51, "ENTER ACCOUNT NUMBER"},
                {20, Text, true, 9, 51, "ENTER ACCOUNT TYPE"},
                {25, Text, true, 11, 51, "ENTER BANK NAME"},
                {25, Text, true, 13, 51, "ENTER BANKER'S NAME"},
                {20, Text, true, 15, 51, "ENTER BANK'S TELEPHONE NUMBER"},
                {8, Date, true, 17, 51, "ENTER ACCOUNT OPENING DATE"},
                {8, Date, true, 17, 62, "ENTER ACCOUNT CLOSING DATE"},
                {8, Text, false, 19, 51, ""},
                {10, Text, false, 21, 51, ""}};
    // The nine widths add up to 111, so a charge account leaves the last 35 characters of its
    // record unused.
    return {{2, Text, true, 7, 73, "ENTER ACCOUNT IDENTIFICATION CODE"},
            {20, Text, true, 7, 51, "ENTER ACCOUNT NUMBER"},
            {25, Text, true, 9, 51, "ENTER ACCOUNT NAME"},
            {20, Text, true, 11, 51, "ENTER EMERGENCY TELEPHONE NUMBER"},
            {8, Date, true, 13, 51, "ENTER OPENING VALID DATE"},
            {8, Date, true, 14, 51, "ENTER EXPIRATION DATE"},
            {8, Text, false, 16, 51, ""},
            {10, Text, false, 18, 51, ""},
            {10, Amount, true, 20, 51, "ENTER ACCOUNT CREDIT LIMIT"}};
}

// The index must lie within the slot's form, which has ten fields for checking and nine for
// charge.
AccountFieldRole fieldRole(int slot, int fieldIndex) {
    if (fieldIndex == 0) return AccountFieldRole::Id;
    AccountFormField field = accountForm(slot)[fieldIndex];
    // Asked before the type, because the fields that are only shown have the type Text and would
    // otherwise pass for editable ones.
    if (!field.editable) return AccountFieldRole::Shown;
    if (field.type == FieldType::Date) return AccountFieldRole::Date;
    if (field.type == FieldType::Amount) return AccountFieldRole::CreditLimit;
    return AccountFieldRole::Text;
}

std::string mainHelpText() {
    return "<Esc> MENU  " + help::kUpDownHint + " SELECT  <F1> MODIFY INFORMATION";
}

std::string editHelpText() {
    return "<Esc> ESCAPE  " + help::kUpDownHint +
           " MOVE TO PREV/NEXT FIELD  <F1> STORE INFORMATION";
}

// Both kinds and both states give the same length: " 6. Charge   (empty)" and " 6. Charge   ( VI
// )" are 20 characters, so a redrawn line leaves no remains.
std::string slotLine(int slot, const std::string& id) {
    return " " + std::to_string(slot) + (isChecking(slot) ? ". Checking (" : ". Charge   (") +
           (id.empty() ? "empty" : " " + id + "  ") + ")";
}

// The text is 18 characters long, so the highlight runs from column 6 to 23, one blank past the
// closing parenthesis.
std::string slotSelectionText(int slot, const std::string& id) {
    return std::string(isChecking(slot) ? " Checking (" : " Charge   (") +
           (id.empty() ? "empty) " : " " + id + "  ) ");
}

void showSlotSelection(ProgramContext& context, int slot, const std::string& id, bool selected) {
    printAt(context, slotSelectionText(slot, id), slot + 5, 6,
            selected ? kFieldHighlight : kNormal);
}

void drawAccountForm(ProgramContext& context, int slot, const std::vector<std::string>& fields) {
    // The two kinds of form use different rows, so columns 28 to 77 are blanked first; labels of
    // the form shown before would otherwise stay.
    for (int row = 5; row <= 21; ++row) printAt(context, std::string(50, ' '), row, 28, kNormal);
    if (isChecking(slot))
        printAt(context, "CHECKING ACCOUNT", 5, 42, kNormal);
    else
        printAt(context, "CHARGE ACCOUNT", 5, 44, kNormal);
    for (const Label& label : formLabels(slot))
        printAt(context, label.text, label.row, label.column, kNormal);
    std::vector<AccountFormField> form = accountForm(slot);
    printAt(context, "(" + fields[0] + ")", 7, 72, kNormal);
    // Starts at 1 because the ID is already there in its parentheses, and stops at the shorter of
    // the two lists.
    for (std::size_t i = 1; i < form.size() && i < fields.size(); ++i)
        printAt(context, fields[i], form[i].row, form[i].column, kNormal);
}

void drawMainScreen(ProgramContext& context, const AccountRecords& table, int selected) {
    clearWorkArea(context);
    printAt(context, "TRANSACTION ACCOUNT", 4, 3, kNormal);
    // Two-digit numbers start one column further left, which puts the point of both in column 5
    // and the text that showSlotSelection repaints at column 6.
    for (int slot = 1; slot <= kAccountSlotCount; ++slot)
        printAt(context, slotLine(slot, table.slot(slot).id), slot + 5, slot >= 10 ? 2 : 3,
                kNormal);
    printAt(context, boxTop(52), 4, 26, kNormal);
    for (int row = 5; row <= 21; ++row) printAt(context, boxSide(52), row, 26, kNormal);
    printAt(context, boxBottom(52), 22, 26, kNormal);
    // Has to follow the list, which paints this slot in the normal colour like the others.
    showSlotSelection(context, selected, table.slot(selected).id, true);
    drawAccountForm(context, selected, accountFormFields(table.slot(selected).record, selected));
    showHelpLine(context, mainHelpText());
}

}  // namespace homefin::regacct
