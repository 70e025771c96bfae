/*
 * Starts HOLDREC: programMain receives its program id and runHoldrec.
 */
#include "common/program/program_main.h"
#include "programs/holdrec/holdrec.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Holdrec, homefin::runHoldrec);
}
