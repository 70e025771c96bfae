// The two savings calculators: what savings grow to, and the deposit a goal needs.

#include "common/screen/messages.h"
#include "common/screen/tones.h"
#include "formats/money_text.h"
#include "programs/planner/input_form.h"
#include "programs/planner/planner_screens.h"
#include "programs/planner/savings_math.h"

namespace homefin::planner {

// Runs the form with the values in the order starting amount, monthly deposit, annual rate,
// months, and writes three result lines from the row it is given.
void futureValueScreen(Session& session) {
    ProgramContext& context = session.context;
    runCalculator(session, Calculator::Savings, [&](const std::vector<std::int64_t>& v, int row) {
        const int months = static_cast<int>(v[3]);
        const std::optional<std::int64_t> value =
            futureValue(v[0], v[1], static_cast<int>(v[2]), months);
        // No value means the balance passed the limit, so the message replaces all three results.
        if (!value) {
            errorTone(context);
            showMessage(context, "THE BALANCE WOULD PASS 999,999,999.99");
            return;
        }
        // Interest is what remains after the money paid in: 1,000.00 and 12 deposits of 50.00 make
        // 1,600.00, so a balance of 1,650.00 shows 50.00 earned.
        const std::int64_t deposited = v[0] + v[1] * months;
        showResult(context, row, "BALANCE AT THE END", formatGroupedMoney(*value, 1));
        showResult(context, row + 1, "DEPOSITED", formatGroupedMoney(deposited, 1));
        showResult(context, row + 2, "INTEREST EARNED", formatGroupedMoney(*value - deposited, 1));
    });
}

// Here the first value is the goal and the second the starting amount, unlike the form above.
void goalScreen(Session& session) {
    ProgramContext& context = session.context;
    runCalculator(session, Calculator::Goal, [&](const std::vector<std::int64_t>& v, int row) {
        const GoalDeposit goal =
            depositForGoal(v[0], v[1], static_cast<int>(v[2]), static_cast<int>(v[3]));
        showResult(context, row, "DEPOSIT NEEDED A MONTH", formatGroupedMoney(goal.deposit, 1));
        // The growth loop stops at the first balance past the limit, so a larger figure is not the
        // final balance and is shown as the limit with a plus.
        showResult(context, row + 1, "BALANCE REACHED",
                   goal.reached > kMaxBalanceCents ? "999,999,999.99+"
                                                   : formatGroupedMoney(goal.reached, 1));
    });
}

}  // namespace homefin::planner
