#pragma once
// "Monthly Reconciliation": the user marks the transactions the bank statement shows as
// cleared, in a list of the register or of the last search; then chooses a checking account
// and types the statement's balance, and sees whether the checkbook balances.

#include "programs/regbal/regbal_session.h"

namespace homefin::regbal {

void reconcileAccounts(Session& session);

// The account choice, the bank balance and the result (reconciliation_balance.cpp).
enum class ReconciliationEnd { StartOver, Leave };
ReconciliationEnd reconcileOneAccount(Session& session);

}  // namespace homefin::regbal
