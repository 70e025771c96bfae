#pragma once
// The checks of the account form's fields after an edit.

#include <optional>
#include <string>

#include "common/context/program_context.h"
#include "programs/regacct/account_records.h"

namespace homefin::regacct {

// True when another slot already has this (non-blank) ID.
bool idInUse(const AccountRecords& table, const std::string& id);
// True when the ID begins with a blank but is not all blanks: the entry programs take an ID
// from the left of their account field, so such an account could never be named there.
bool idStartsWithBlank(const std::string& id);

// A typed credit limit as the form keeps it ("#######.##"), or nothing when it lies outside
// -999999.99 to 9999999.99.
std::optional<std::string> creditLimitText(const std::string& typed);

// The boxes that refuse an ID or a date; each waits for a key and puts the screen back.
void showIdInUseBox(ProgramContext& context);
void showIdStartsWithBlankBox(ProgramContext& context);
void showInvalidDateBox(ProgramContext& context);

}  // namespace homefin::regacct
