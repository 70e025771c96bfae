/*
 * Hands FINHUB's id and run function to programMain.
 */
#include "common/program/program_main.h"
#include "programs/finhub/finhub.h"

int main() {
    return homefin::programMain(homefin::ProgramId::Finhub, homefin::runFinhub);
}
