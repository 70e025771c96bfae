#include "common/memo_pad.h"

namespace homefin {

void memoPad(ProgramContext&) {}

}  // namespace homefin
