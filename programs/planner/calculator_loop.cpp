/*
 * Runs a calculator's form until the user leaves it: each accepted edit is saved, the old results
 * are cleared and the calculation gets the fields as numbers.
 */
#include "programs/planner/input_form.h"
#include "programs/planner/planner_file.h"
#include "programs/planner/planner_screens.h"

namespace homefin::planner {

std::vector<std::int64_t> formValues(Session& session, Calculator calculator) {
    const std::vector<InputRule>& rules = inputRules(calculator);
    std::vector<std::int64_t> values;
    // A text without a value counts as 0, so values keep the positions of the rules.
    for (std::size_t i = 0; i < rules.size(); ++i)
        values.push_back(inputValue(rules[i].kind, session.inputs.of(calculator)[i]).value_or(0));
    return values;
}

void runCalculator(Session& session, Calculator calculator, const Calculation& calculate) {
    ProgramContext& context = session.context;
    const std::vector<InputRule>& rules = inputRules(calculator);
    // A reference into the session: what editForm changes here is what saveInputs and formValues
    // then read.
    std::vector<std::string>& texts = session.inputs.of(calculator);
    drawForm(context, rules, texts);
    while (editForm(context, rules, texts)) {
        saveInputs(context, kFileChannel, session.inputs);
        clearResults(context, resultRow(rules));
        calculate(formValues(session, calculator), resultRow(rules));
    }
}

}  // namespace homefin::planner
