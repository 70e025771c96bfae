#pragma once
// The three tones of the suite (frequency in Hz, duration in clock ticks of 1/18.2 s).

#include "common/context/program_context.h"

namespace homefin {

inline void keyTone(ProgramContext& context) {
    context.console.tone(525, 0.1);
}
inline void operatorTone(ProgramContext& context) {
    context.console.tone(325, 0.5);
}
inline void errorTone(ProgramContext& context, double ticks = 1) {
    context.console.tone(440, ticks);
}

}  // namespace homefin
