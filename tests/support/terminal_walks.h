#pragma once
// Walks through a program in a real terminal that several end-to-end tests take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin::testing {

// Waits for a step's text; fails with the screen when it does not come.
inline ::testing::AssertionResult stepShown(TmuxSession& session, const std::string& text) {
    if (session.waitForText(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" did not come:\n"
                                         << screenText(session);
}

// REGBAL's Monthly Reconciliation from its first question on: all transactions, the keys that
// mark rows of the list, F1, the first account, the bank's balance and Enter. Fails, with the
// screen, when a step's prompt does not come.
inline ::testing::AssertionResult reconcileFirstAccount(TmuxSession& session,
                                                        const std::vector<std::string>& marks,
                                                        const std::string& bankBalance) {
    if (auto shown = stepShown(session, "ALL TRANSACTIONS OR LAST SEARCH?(A/L)"); !shown)
        return shown;
    session.sendKeysSlowly({"a"});
    if (auto shown = stepShown(session, "CLEARED/OUTSTANDING"); !shown) return shown;
    session.sendKeysSlowly(marks);
    session.sendKeysSlowly({"F1"});
    if (auto shown = stepShown(session, "SELECT ACCOUNT TO BE RECONCILED"); !shown) return shown;
    session.sendKeysSlowly({"Enter"});
    if (auto shown = stepShown(session, "ENTER BANK BALANCE"); !shown) return shown;
    session.sendText(bankBalance);
    session.sendKeysSlowly({"Enter"});
    return ::testing::AssertionSuccess();
}

// After a reconciliation that balances: no other account, back at REGBAL's menu bar.
inline ::testing::AssertionResult leaveBalancedReconciliation(TmuxSession& session) {
    if (auto shown = stepShown(session, "CHECKBOOK IS BALANCED - RECONCILE ANOTHER ACCOUNT?(Y/N)");
        !shown)
        return shown;
    session.sendKeysSlowly({"n"});
    return stepShown(session, "<Enter> PULL-DOWN MENU");
}

// FUNCTIONS / Balance Forward from REGBAL's bar standing on FUNCTIONS, and back at the bar.
inline ::testing::AssertionResult runBalanceForward(TmuxSession& session) {
    session.sendKeysSlowly({"Enter", "Down", "Down", "Down", "Enter"});
    if (auto shown = stepShown(session, "BALANCE FORWARD COMPLETED"); !shown) return shown;
    session.sendKeysSlowly({"Escape"});
    return stepShown(session, "<Enter> PULL-DOWN MENU");
}

}  // namespace homefin::testing
