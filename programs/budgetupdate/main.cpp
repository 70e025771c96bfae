/*
 * Passes the budget update's identity and run function to the shared entry point.
 */
#include "common/program/program_main.h"
#include "programs/budgetupdate/budgetupdate.h"

int main() {
    return homefin::programMain(homefin::ProgramId::BudgetUpdate, homefin::runBudgetUpdate);
}
