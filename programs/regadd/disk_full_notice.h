#pragma once
// The notice REGADD shows when the transaction data disk is full: what the user must do now
// (carry the balances forward or start a second data disk). It waits for one key and puts the
// screen back.

#include <array>
#include <string>

#include "common/context/program_context.h"

namespace homefin::regadd {

inline const std::array<std::string, 10> kDiskFullLines{
    " The Transaction Data Disk that is  ", " currently in the disk drive is now ",
    " full. DO NOT ADD MORE DATA.        ", "                                    ",
    " At this time you must:             ", "   1) Escape from Add Records       ",
    "   2) Select Balance Forward        ", "   3) Return to the Main Menu       ",
    "   4) Initialize a 2nd Transaction  ", "      Data Disk                     ",
};

void showDiskFullNotice(ProgramContext& context);

}  // namespace homefin::regadd
