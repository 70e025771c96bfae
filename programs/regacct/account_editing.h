#pragma once
// Editing the form of one account slot.

#include "common/context/program_context.h"
#include "programs/regacct/account_records.h"

namespace homefin::regacct {

// Edits the slot's form field by field. F1 keeps the form in the table (marked changed) and
// gives true; Esc drops the edits and gives false.
bool editAccount(ProgramContext& context, AccountRecords& table, int slot);

}  // namespace homefin::regacct
