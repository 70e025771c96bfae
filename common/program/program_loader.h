#pragma once
// "Load Another Program": starts a program file of the program disk named by the user. The
// program replaces the suite and gets no hand-over block.

#include <optional>
#include <string>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

// FINHUB asks in its own words, refuses a name with ":" at once and sounds a tone when the
// program is not found.
enum class LoaderStyle { ModuleMenu, MainProgram };

// What the menu program returns to start the program, or nothing when the user went back to
// the menu with Esc.
std::optional<NextProgram> loadProgram(ProgramContext& context,
                                       LoaderStyle style = LoaderStyle::ModuleMenu);

// The typed name without the blanks around it when it is a bare file name that may be started
// from the program drive; empty otherwise (a drive, a path or "..").
std::string startableProgramName(const std::string& answer);

}  // namespace homefin
