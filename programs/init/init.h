#pragma once
// INIT.PRG, the disk initialisation FINHUB's INIT menu starts: handoverItem 1 lays a new
// transaction data disk on a drive the user names, 3 an asset/liability data disk, both with
// the same files as the start-up program's fresh data disk, and 2 a budget disk: the current
// year's budget file without amounts and the category list a new transaction disk gets. A drive
// that holds any file of that kind is never written: it is refused as soon as it is named,
// before the Y/N question.

#include <string>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runInit(ProgramContext& context);

}  // namespace homefin
