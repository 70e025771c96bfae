/*
 * Starts the printing program by handing runRegprint to programMain.
 */
#include "common/program/program_main.h"
#include "programs/regprint/regprint.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regprint, homefin::runRegprint);
}
