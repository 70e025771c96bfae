#pragma once
// The calculators of the planner, each on the work area under the menu bar until Esc.

#include <cstdint>
#include <functional>
#include <vector>

#include "common/context/program_context.h"
#include "programs/planner/planner_forms.h"

namespace homefin::planner {

constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;

struct Session {
    ProgramContext& context;
    PlannerInputs inputs;
};

void loanPaymentScreen(Session& session);
void scheduleScreen(Session& session);
void termScreen(Session& session);
void futureValueScreen(Session& session);
void goalScreen(Session& session);
void projectionScreen(Session& session);

// The values of a calculator's fields, which editForm has checked.
std::vector<std::int64_t> formValues(Session& session, Calculator calculator);

// A calculator's form until Esc. Each calculation keeps the inputs in PLANNER.DAT, blanks the
// results and calls `calculate` with the fields' values and the first row of the results.
using Calculation = std::function<void(const std::vector<std::int64_t>& values, int resultRow)>;
void runCalculator(Session& session, Calculator calculator, const Calculation& calculate);

}  // namespace homefin::planner
