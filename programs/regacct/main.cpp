/*
 * Hands runRegacct to the common programMain as the REGACCT program.
 */
#include "common/program/program_main.h"
#include "programs/regacct/regacct.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Regacct, homefin::runRegacct);
}
