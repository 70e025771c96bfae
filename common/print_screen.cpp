/*
 * Prints the screen after a printer-ready question. The message line, help line, cursor and colour
 * are put back before the answer is looked at; only Y or y goes on. The job then takes a free
 * channel, sends the converted rows and a closing line, and closes. Failures clear the error flag
 * and end the job without a result for the caller.
 */
#include "common/print_screen.h"

#include "common/colours.h"
#include "common/disk_access.h"
#include "common/key_wait.h"
#include "common/messages.h"

namespace homefin {

std::vector<std::string> printScreenLines(const ProgramContext& context) {
    std::vector<std::string> lines;
    for (int row = 3; row <= 24; ++row) {
        std::string line = context.console.screen().rowText(row);
        for (char& c : line) {
            unsigned char code = static_cast<unsigned char>(c);
            // Byte 9 or 196 prints as an asterisk; 65 stays A.
            if (code < 32 || code > 128) c = '*';
        }
        lines.push_back(line);
    }
    return lines;
}

void printScreen(ProgramContext& context) {
    ProgramState& state = context.state;
    std::uint8_t colour = state.colour;
    CursorState cursor = context.console.cursor();
    SavedMessageLine saved = saveMessageLine(context);
    printerReadyMessage(context);
    showHelpLine(context, help::kEscape);
    std::string answer = readKeyDirect(context);
    restoreMessageLine(context, saved);
    showHelpLine(context, saved.helpText);
    context.console.cursor() = cursor;
    state.colour = colour;
    if (answer != "Y" && answer != "y") return;

    state.printingScreen = true;
    int channel = disk::freeChannel(context);
    if (channel == 0 || !disk::openPrinter(context, channel)) {
        state.errorFlag = 0;
        // A channel whose open failed is closed too.
        if (channel != 0) disk::close(context, channel);
        state.printingScreen = false;
        return;
    }
    bool failed = false;
    for (const std::string& line : printScreenLines(context)) {
        if (!disk::print(context, channel, line)) {
            failed = true;
            break;
        }
    }
    // Skipped after a failed row, but the close below still runs.
    if (!failed) failed = !disk::print(context, channel, std::string(80, '*'));
    if (!disk::close(context, channel)) failed = true;
    if (failed) state.errorFlag = 0;
    state.printingScreen = false;
}

}  // namespace homefin
