/*
 * Defines the calculator entry point; a call returns with the context unchanged.
 */
#include "common/calculator.h"

namespace homefin {

void calculator(ProgramContext&) {}

}  // namespace homefin
