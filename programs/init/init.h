#pragma once
// INIT.PRG, the disk initialisation FINHUB's INIT menu starts: handoverItem 1 lays a new
// transaction data disk on a drive the user names, 3 an asset/liability data disk, both with
// the same files as the start-up program's fresh data disk. A drive that holds any file of that
// kind is never written: it is refused as soon as it is named, before the Y/N question. Budget
// disks (2) are not part of the installed suite.

#include <string>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runInit(ProgramContext& context);

namespace init {

inline const std::string kBudgetMessage =
    "BUDGET DISKS ARE NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO CONTINUE";

}  // namespace init
}  // namespace homefin
