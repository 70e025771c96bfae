#include "common/accessories/print_screen.h"

#include "common/printing/printer_output.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"

namespace homefin {

std::vector<std::string> printScreenLines(const ProgramContext& context) {
    std::vector<std::string> lines;
    for (int row = 3; row <= 24; ++row) {
        std::string line = context.console.screen().rowText(row);
        for (char& c : line) {
            unsigned char code = static_cast<unsigned char>(c);
            if (code < 32 || code > 128) c = '*';
        }
        lines.push_back(line);
    }
    return lines;
}

namespace {

// Asks whether the printer is ready, putting the message line, help line, colour and cursor
// back afterwards. True for "Y".
bool printerReady(ProgramContext& context) {
    std::string answer =
        askOverMessageLine(context, kPrinterReadyMessage, help::kEscape, PromptKey::Direct);
    return answer == "Y" || answer == "y";
}

// Prints rows 3 to 24 and the closing line of stars; false when the printer failed.
bool printRows(ProgramContext& context) {
    PrinterOutput printer(context);
    if (!printer.open()) return false;
    for (const std::string& line : printScreenLines(context))
        if (!printer.send(line)) return false;
    return printer.send(std::string(80, '*')) && printer.close();
}

}  // namespace

void printScreen(ProgramContext& context) {
    // FINHUB asks again after a failed print; the other programs give up.
    bool askAgain = hasTrait(context.program, kPrintScreenAsksAgain);
    context.state.printingScreen = true;
    while (printerReady(context) && !printRows(context) && askAgain) {
    }
    context.state.printingScreen = false;
}

}  // namespace homefin
