/*
 * Turns an EXIT choice into a program change: each entry yields a NextProgram only when its helper
 * lets the user go, so a refusal or an unknown item number keeps the menu running.
 */
#include "common/program/module_exit.h"

#include "common/program/handover.h"
#include "common/program/program_loader.h"

namespace homefin {

std::optional<NextProgram> runModuleExitEntry(ProgramContext& context, int item) {
    switch (item) {
        case 1:
            if (returnToMainProgram(context)) return NextProgram::handOver("FINHUB.PRG");
            return std::nullopt;
        case 2:
            return loadProgram(context);
        case 3:
            if (returnToSystem(context)) return NextProgram::end();
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace homefin
