#pragma once
// The colour routines. Each selects the colour for the following text output
// (state.colour); on a monochrome display the selection goes through monoAdjust.

#include <cstdint>

#include "common/context/program_context.h"

namespace homefin {

constexpr std::uint8_t attribute(int foreground, int background) {
    return static_cast<std::uint8_t>(background * 16 + foreground);
}

constexpr std::uint8_t kNormal = 7;
constexpr std::uint8_t kReverse = 112;
constexpr std::uint8_t kHelpLine = 31;
constexpr std::uint8_t kFieldHighlight = 79;

// True when the display is treated as monochrome: the block says so, or the adapter is one.
bool isMonochrome(const ProgramContext& context);
// The attribute a direct screen write uses: on a monochrome display an attribute above 15
// becomes 112 (black on white) and any other 7.
std::uint8_t adjustAttribute(const ProgramContext& context, std::uint8_t attribute);

void setColour(ProgramContext& context, int foreground, int background);
void normalColour(ProgramContext& context);
void reverseColour(ProgramContext& context);
void titleColour(ProgramContext& context);
void frameColour(ProgramContext& context);
void alertColour(ProgramContext& context);
void panelColour(ProgramContext& context);
// On a monochrome display replaces the colours just set by 0 on 7.
void monoAdjust(ProgramContext& context);

// Sets state.displayType from the adapter (3 = monochrome); REGHUB also sets monochrome in the
// block when it finds a monochrome adapter.
void detectDisplay(ProgramContext& context);

}  // namespace homefin
