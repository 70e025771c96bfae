#pragma once
// The main screen of REGACCT: the slot list on the left, and in the frame on the right the form
// of the selected slot, checking or charge.

#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/widgets/field_editor.h"
#include "programs/regacct/account_records.h"

namespace homefin::regacct {

// One field of an account form, in record order.
struct AccountFormField {
    int width = 0;
    FieldType type = FieldType::Text;
    bool editable = true;  // the last-change date and the balance are only shown
    int row = 0;
    int column = 0;
    std::string prompt;  // on the message line while the field is edited
};

enum class AccountFieldRole { Id, Text, Date, CreditLimit, Shown };

std::vector<AccountFormField> accountForm(int slot);
AccountFieldRole fieldRole(int slot, int fieldIndex);  // fieldIndex from 0

std::string mainHelpText();
std::string editHelpText();

// The line of a slot in the list as first drawn, and the part from column 6 that shows the
// selection.
std::string slotLine(int slot, const std::string& id);
std::string slotSelectionText(int slot, const std::string& id);
void showSlotSelection(ProgramContext& context, int slot, const std::string& id, bool selected);

// The whole screen: heading, slot list, frame, the selected slot's form and the help line.
void drawMainScreen(ProgramContext& context, const AccountRecords& table, int selected);
// The inside of the frame for a slot's fields (each exactly its width).
void drawAccountForm(ProgramContext& context, int slot, const std::vector<std::string>& fields);

}  // namespace homefin::regacct
