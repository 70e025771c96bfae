/*
 * Runs runRegcat under programMain, whose result becomes the exit status.
 */
#include "common/program/program_main.h"
#include "programs/regcat/regcat.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regcat, homefin::runRegcat);
}
