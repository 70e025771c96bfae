/*
 * Hands runHoldrpt to programMain, whose result becomes the exit status.
 */
#include "common/program/program_main.h"
#include "programs/holdrpt/holdrpt.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Holdrpt, homefin::runHoldrpt);
}
