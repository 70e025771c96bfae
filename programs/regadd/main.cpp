/*
 * Hands runRegadd to programMain, which supplies the process exit code.
 */
#include "common/program/program_main.h"
#include "programs/regadd/regadd.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regadd, homefin::runRegadd);
}
