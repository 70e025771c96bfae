/*
 * Asks where a report should go, waits for the printer and sends lines to it. openWhenReady()
 * opens a PrinterOutput, sendLines() and sendOnPages() feed it, and close() or the destructor ends
 * it. Channel 0 means not open. PrinterOutput clears the error flag after its own trapped
 * failures, so its callers need only look at the returned true or false.
 */
#include "common/printing/printer_output.h"

#include "common/disk/disk_access.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/cp437.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"

namespace homefin {

bool askPrinterReady(ProgramContext& context, const std::string& helpText, OtherKeys others) {
    showMessage(context, kPrinterReadyMessage);
    showHelpLine(context, helpText);
    for (;;) {
        const std::string answer = getAnswerKey(context);
        if (answer == "Y") return true;
        if (answer == "N" || leavesBack(answer) || others == OtherKeys::MeanNo) return false;
    }
}

bool escapeTyped(ProgramContext& context) {
    bool escape = false;
    // Reading goes on after an Esc so that the keys typed behind it are used up too.
    while (context.console.keyWaiting())
        if (context.console.readKey() == key::Esc) escape = true;
    return escape;
}

PrinterOutput::~PrinterOutput() {
    // Goes around the trap, so no error box comes up from the destructor; call close() to learn
    // whether closing worked.
    if (channel_ != 0) context_.drives.close(channel_);
}

bool PrinterOutput::open() {
    if (channel_ != 0) return true;
    const int channel = wanted_ != 0 ? wanted_ : disk::freeChannel(context_);
    if (channel == 0) {
        trap(context_, error::TooManyFiles);
        context_.state.errorFlag = 0;
        return false;
    }
    if (!disk::openPrinter(context_, channel)) {
        context_.state.errorFlag = 0;
        return false;
    }
    channel_ = channel;
    return true;
}

bool PrinterOutput::send(const std::string& line) {
    // One byte from 0x80 up sends the whole line through the conversion. The cast matters where
    // char is signed: 0xB3 would be -77 and pass for ASCII.
    for (char byte : line)
        if (static_cast<unsigned char>(byte) >= 0x80) return sendBytes(cp437TextToUtf8(line));
    return sendBytes(line);
}

bool PrinterOutput::sendBytes(const std::string& bytes) {
    if (channel_ == 0) return false;
    if (disk::print(context_, channel_, bytes)) return true;
    context_.state.errorFlag = 0;
    return false;
}

bool PrinterOutput::close() {
    if (channel_ == 0) return true;
    const int channel = channel_;
    // Set to 0 before closing, so that the destructor does not close the channel again after a
    // failure.
    channel_ = 0;
    if (disk::close(context_, channel)) return true;
    context_.state.errorFlag = 0;
    return false;
}

bool openWhenReady(ProgramContext& context, PrinterOutput& printer, const std::string& helpText,
                   OtherKeys others) {
    while (askPrinterReady(context, helpText, others)) {
        standBy(context);
        if (printer.open()) return true;
    }
    return false;
}

bool sendLines(ProgramContext& context, PrinterOutput& printer,
               const std::vector<std::string>& lines) {
    // False means either a printer failure or Esc, and Esc is noticed only after the current line
    // has gone out.
    for (const std::string& line : lines)
        if (!printer.send(line) || escapeTyped(context)) return false;
    return true;
}

bool sendOnPages(ProgramContext& context, PrinterOutput& printer, PrintedPages& pages,
                 const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (!sendLines(context, printer, pages.set(line))) return false;
    // With 48 body lines a page, 50 lines leave 2 on the second page; finishPage() adds the 46
    // blank ones and the footer.
    return sendLines(context, printer, pages.finishPage());
}

ReportDestination askScreenOrPrinter(ProgramContext& context) {
    showMessage(context, "SCREEN OR PRINTER?(S/P)");
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        if (leavesBack(answer)) return ReportDestination::None;
        if (answer == "S") return ReportDestination::Screen;
        if (answer == "P") return ReportDestination::Printer;
    }
}

void showOrPrint(ProgramContext& context, const std::function<void()>& show,
                 const std::function<void()>& print) {
    switch (askScreenOrPrinter(context)) {
        case ReportDestination::Screen:
            show();
            break;
        case ReportDestination::Printer:
            print();
            break;
        case ReportDestination::None:
            break;
    }
}

}  // namespace homefin
