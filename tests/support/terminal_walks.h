#pragma once
// Walks through a program in a real terminal that several end-to-end tests take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin::testing {

// REGBAL's Monthly Reconciliation from its first question on: all transactions, the keys that
// mark rows of the list, F1, the first account, the bank's balance and Enter. Fails, with the
// screen, when a step's prompt does not come.
inline ::testing::AssertionResult reconcileFirstAccount(TmuxSession& session,
                                                        const std::vector<std::string>& marks,
                                                        const std::string& bankBalance) {
    auto waitFor = [&](const std::string& text) {
        if (session.waitForText(text)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << text << "\" did not come:\n"
                                             << screenText(session);
    };
    if (auto shown = waitFor("ALL TRANSACTIONS OR LAST SEARCH?(A/L)"); !shown) return shown;
    session.sendKeysSlowly({"a"});
    if (auto shown = waitFor("CLEARED/OUTSTANDING"); !shown) return shown;
    session.sendKeysSlowly(marks);
    session.sendKeysSlowly({"F1"});
    if (auto shown = waitFor("SELECT ACCOUNT TO BE RECONCILED"); !shown) return shown;
    session.sendKeysSlowly({"Enter"});
    if (auto shown = waitFor("ENTER BANK BALANCE"); !shown) return shown;
    session.sendText(bankBalance);
    session.sendKeysSlowly({"Enter"});
    return ::testing::AssertionSuccess();
}

}  // namespace homefin::testing
