/*
 * Starts runRegbal through programMain, whose result becomes the exit status of the process.
 */
#include "common/program/program_main.h"
#include "programs/regbal/regbal.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regbal, homefin::runRegbal);
}
