#pragma once
// Handing over from one program to the next. A routine returns whether the next program can
// start; the caller then returns NextProgram::handOver(name) and nothing else of it runs.

#include <string>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

// Clears or sets again the function-key assignments around a hand-over.
void clearFunctionKeys(ProgramContext& context);
void setFunctionKeys(ProgramContext& context);

// What the message line says after a start of the program file `name` failed: the disk prompt
// given, or, when the program drive answered that it holds no such file, that the program is not
// part of the installed suite (inserting a disk would not help). The keys stay those of the
// prompt: Esc gives up where the prompt offers it, any other key tries again.
std::string startRetryMessage(const ProgramContext& context, const std::string& name,
                              const std::string& diskPrompt);

// Menu programs: tries to start `name`; after a failure asks for program disk `diskNumber`
// until the start succeeds or the user presses Esc (then false, with menuPositionKept 1).
bool handOverFromMenu(ProgramContext& context, const std::string& name, int diskNumber);

// Work programs: back to their menu program, asking for program disk 2 without end. A program
// asked to end from outside (context.state.terminating) ends instead.
NextProgram returnToMenu(ProgramContext& context);
// A message on the message line with "<Esc> MENU", a key, then back to the menu program (a
// function that ends with nothing to do: no records, a refused drive).
NextProgram sayAndReturnToMenu(ProgramContext& context, const std::string& message);

// Module menus, "Return to Main Menu": FINHUB with handoverMenu 2, handoverItem 1 and
// menuPositionKept 0; on Esc the menu position is put back and false returned.
bool returnToMainProgram(ProgramContext& context);

// Module menus, "Return to System": the question, then the check for program disk 1 (HF1.EXE).
// True when the program is to end.
bool returnToSystem(ProgramContext& context);

}  // namespace homefin
