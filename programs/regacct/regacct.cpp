/*
 * Runs the account screen as a key loop over one table in memory. The data files are checked
 * first, then the table is loaded and drawn; after that the keys move the selection or hand a slot
 * to editAccount. The edits gather in the table, so saveAccounts has to come before the return to
 * the menu.
 */
#include "programs/regacct/regacct.h"

#include "common/disk/disk_retry.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/register_journal.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/account_file.h"
#include "platform/keys.h"
#include "programs/regacct/account_editing.h"
#include "programs/regacct/account_form.h"
#include "programs/regacct/account_records.h"

namespace homefin {
namespace {

using namespace regacct;

int nextSlot(int slot) {
    return slot == kAccountSlotCount ? 1 : slot + 1;
}
int previousSlot(int slot) {
    return slot == 1 ? kAccountSlotCount : slot - 1;
}

// The old slot loses its highlight before the number changes. Its ID is read from the table again,
// so an ID just entered appears in the list as the selection moves on.
void select(ProgramContext& context, const AccountRecords& table, int& selected, int slot) {
    showSlotSelection(context, selected, table.slot(selected).id, false);
    selected = slot;
    showSlotSelection(context, selected, table.slot(selected).id, true);
    drawAccountForm(context, selected, accountFormFields(table.slot(selected).record, selected));
}

NextProgram generalInformation(ProgramContext& context) {
    // The screen of the menu before is no part of this one.
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    if (!openDataFiles(
            context, [&] { return dataDiskPresent(context); },
            [&] { return registerOpeningPrompt(context); }))
        return returnToMenu(context);
    standBy(context);
    AccountRecords table;
    loadAccounts(context, table);
    int selected = 1;
    drawMainScreen(context, table, selected);
    commandKeysMessage(context);
    for (;;) {
        std::string pressed = getKey(context);
        if (pressed == key::Up) {
            select(context, table, selected, previousSlot(selected));
        } else if (pressed == key::Down) {
            select(context, table, selected, nextSlot(selected));
        } else if (pressed == key::Enter || pressed == key::F1) {
            // The result is not needed: kept or dropped, the next slot is selected and its form
            // replaces the edited one.
            editAccount(context, table, selected);
            commandKeysMessage(context);
            showHelpLine(context, mainHelpText());
            select(context, table, selected, nextSlot(selected));
        } else if (leavesBack(pressed)) {
            standBy(context);
            // Comes back only after a successful write, or at once when no slot was changed.
            saveAccounts(context, table);
            return returnToMenu(context);
        }
    }
}

}  // namespace

NextProgram runRegacct(ProgramContext& context) {
    return startProgram(context, generalInformation);
}

}  // namespace homefin
