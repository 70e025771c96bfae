/*
 * Runs runInit under programMain, whose result becomes the exit status.
 */
#include "common/program/program_main.h"
#include "programs/init/init.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Init, homefin::runInit);
}
