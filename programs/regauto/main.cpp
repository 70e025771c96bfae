/*
 * Hands runRegauto and its program ID to the shared programMain.
 */
#include "common/program/program_main.h"
#include "programs/regauto/regauto.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regauto, homefin::runRegauto);
}
