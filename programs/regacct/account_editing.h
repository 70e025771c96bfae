#pragma once
// Editing the form of one account slot.

#include "common/program_context.h"
#include "programs/regacct/account_table.h"

namespace homefin {

// Edits the slot's form field by field. F1 keeps the form in the table (marked changed) and
// gives true; Esc drops the edits and gives false.
bool editAccount(ProgramContext& context, AccountTable& table, int slot);

}  // namespace homefin
