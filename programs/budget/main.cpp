/*
 * Runs the budget program through programMain, whose result becomes the exit status.
 */
#include "common/program/program_main.h"
#include "programs/budget/budget.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Budget, homefin::runBudget);
}
