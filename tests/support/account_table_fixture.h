#pragma once
// An account table for the tests of what the books add up to. Only tests include this header.

#include "common/register/account_table.h"

namespace homefin::testing {

// A checking account CH in slot 1 and a charge account VI in slot 6.
inline AccountTable checkingAndChargeAccounts() {
    AccountTable accounts;
    accounts.slots[0] = {"CH", "FIRST CHECKING", 0, false, ""};
    accounts.slots[5] = {"VI", "VISA CARD", 0, false, ""};
    return accounts;
}

}  // namespace homefin::testing
