#pragma once
// Asking for the right disk and trying again.

#include <functional>
#include <string>

#include "common/context/program_context.h"

namespace homefin {

// The data-disk prompt of the running program for the block's data drive.
std::string dataDiskPromptText(const ProgramContext& context,
                               DataDiskKind kind = DataDiskKind::Own);

// Clears the error flag, asks for the data disk and waits for a key (hot keys active), then puts
// the message line, the help line, the colour and the cursor back. The caller repeats the
// failed operation.
void diskRetryWait(ProgramContext& context, DataDiskKind kind = DataDiskKind::Own);
// The same with the help "<Esc> ESCAPE" and one key read directly; returns the key so that the
// caller can give up on Esc.
std::string diskRetryAsk(ProgramContext& context, DataDiskKind kind = DataDiskKind::Own);

// The work programs' opening routine: runs `openFiles` quietly (no error box); on a failure asks
// for the data disk with "<Esc> MENU" and tries again. False when the user gave up with Esc
// (the program then hands back to its menu). `prompt`, when set, gives the prompt that fits
// the failure (the error number of the failed operation is still in the state).
bool openDataFiles(ProgramContext& context, const std::function<bool()>& openFiles,
                   const std::function<std::string()>& prompt = {});

}  // namespace homefin
