#pragma once
// The hand-over block as the start-up program fills it: the drive letters, today's date, the
// printer device, the calculator's key labels and positions, and the table of disk errors.

#include "common/context/handover_block.h"
#include "platform/settings.h"

namespace homefin {

HandoverBlock defaultBlock(const Settings& settings);

}  // namespace homefin
