/*
 * Runs the transaction menu as a program of its own.
 */
#include "common/program/program_main.h"
#include "programs/reghub/reghub.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Reghub, homefin::runReghub);
}
