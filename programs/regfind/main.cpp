/*
 * Passes runRegfind to programMain, whose result becomes the exit status.
 */
#include "common/program/program_main.h"
#include "programs/regfind/regfind.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regfind, homefin::runRegfind);
}
