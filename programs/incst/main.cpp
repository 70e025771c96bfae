/*
 * Starts the income statement as a program of its own.
 */
#include "common/program/program_main.h"
#include "programs/incst/incst.h"

int main() {
    return homefin::programMain(homefin::ProgramId::IncomeStatement, homefin::runIncst);
}
