/*
 * Runs the planner through programMain under its own program id.
 */
#include "common/program/program_main.h"
#include "programs/planner/planner.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Planner, homefin::runPlanner);
}
