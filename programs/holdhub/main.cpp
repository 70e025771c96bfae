/*
 * Hands HOLDHUB's id and run function to programMain.
 */
#include "common/program/program_main.h"
#include "programs/holdhub/holdhub.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Holdhub, homefin::runHoldhub);
}
