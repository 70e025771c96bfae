/*
 * Builds the EXIT menu as a table of labels and actions; an action yields the next program, or
 * nothing, in which case the menu goes on.
 */
#include "common/program/module_exit.h"

#include "common/program/handover.h"
#include "common/program/program_loader.h"

namespace homefin {

HubMenu moduleExitMenu() {
    return {42,
            " EXIT ",
            {{"Return to Main Menu",
              [](ProgramContext& context) -> std::optional<NextProgram> {
                  // By the time this returns true the block already holds the menu position meant
                  // for FINHUB.
                  if (returnToMainProgram(context))
                      return NextProgram::handOver(programFileName(ProgramId::Finhub));
                  return std::nullopt;
              }},
             {"Load Another Program", [](ProgramContext& context) { return loadProgram(context); }},
             {"Return to System", [](ProgramContext& context) -> std::optional<NextProgram> {
                  if (returnToSystem(context)) return NextProgram::end();
                  return std::nullopt;
              }}}};
}

}  // namespace homefin
