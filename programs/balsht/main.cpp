/*
 * Runs runBalsht through programMain as the BalanceSheet program and returns its exit status.
 */
#include "common/program/program_main.h"
#include "programs/balsht/balsht.h"

int main() {
    return homefin::programMain(homefin::ProgramId::BalanceSheet, homefin::runBalsht);
}
