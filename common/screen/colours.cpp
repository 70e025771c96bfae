/*
 * Keeps the current colour in context.state.colour and reduces colours to normal or reverse on a
 * monochrome display, which isMonochrome can tell from the display type only after detectDisplay
 * has run.
 */
#include "common/screen/colours.h"

namespace homefin {

bool isMonochrome(const ProgramContext& context) {
    return context.block.monochrome == 1 || context.state.displayType == 3;
}

std::uint8_t adjustAttribute(const ProgramContext& context, std::uint8_t value) {
    if (!isMonochrome(context)) return value;
    // Above 15 the background or blink bits are set: 31, white on blue, becomes reverse, while 14,
    // yellow on black, becomes normal.
    return value > 15 ? kReverse : kNormal;
}

void setColour(ProgramContext& context, int foreground, int background) {
    context.state.colour = attribute(foreground, background);
}

void normalColour(ProgramContext& context) {
    setColour(context, 7, 0);
}
void reverseColour(ProgramContext& context) {
    setColour(context, 0, 7);
}

void titleColour(ProgramContext& context) {
    setColour(context, 0, 14);
    monoAdjust(context);
}

void frameColour(ProgramContext& context) {
    // monoAdjust would reverse the frame, so the monochrome case is chosen here.
    setColour(context, isMonochrome(context) ? 7 : 14, 0);
}

void alertColour(ProgramContext& context) {
    setColour(context, 15, 4);
    monoAdjust(context);
}

void panelColour(ProgramContext& context) {
    setColour(context, 15, 1);
    monoAdjust(context);
}

void monoAdjust(ProgramContext& context) {
    // This replaces the colour already set, so it has to come after setColour.
    if (isMonochrome(context)) setColour(context, 0, 7);
}

void detectDisplay(ProgramContext& context) {
    context.state.displayType = context.console.monochromeAdapter() ? 3 : 2;
    if (context.state.displayType == 3 &&
        hasTrait(context.program, kMonoAdapterSetsMonochrome))
        context.block.monochrome = 1;
    normalColour(context);
}

}  // namespace homefin
