/*
 * Takes a report through the whole print job: codes for a wide report, the ready question, the
 * pages, then the reset string. The code texts live in the WriterState, so they are offered again
 * for the next wide report, while their bytes are made afresh for each job. Set-up and pages share
 * one PrinterOutput; the reset opens another on the same channel, so the first has to be closed
 * before it.
 */
#include "reportwriter/printer_output.h"

#include "common/printing/printer_output.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/widgets/field_editor.h"
#include "platform/keys.h"
#include "reportwriter/paper_output.h"
#include "reportwriter/printer_codes.h"
#include "reportwriter/report_questions.h"
#include "reportwriter/report_run.h"

namespace homefin::report {
namespace {

constexpr int kFirstTopMargin = 2;
constexpr int kCompressedAbove = 80;

struct PrinterCodes {
    std::string setUp;
    std::string reset;
};

// The compressed-mode question and the two code texts; false for Esc at the question.
bool askPrinterCodes(ProgramContext& context, WriterState& state, PrinterCodes& codes) {
    for (;;) {
        const std::string answer = askLetter(context, kCompressedQuestion, "YN", help::kEscape);
        if (answer.empty()) return false;
        // Both codes stay empty here, as they do for a report narrow enough to skip the question.
        if (answer == "N") return true;
        // Stepping back from the reset codes asks for the set-up codes again, already showing the
        // text just typed; stepping back from those breaks out to the compressed-mode question.
        for (;;) {
            LineAnswer setUp = askLine(context, "ENTER PRINTER CODE(S)?",
                                       static_cast<int>(kPrinterCodeLength), state.printerCodes);
            if (leavesBack(setUp.key)) break;
            state.printerCodes = setUp.text;
            LineAnswer reset = askLine(context, "ENTER PRINTER RESET CODE(S)?",
                                       static_cast<int>(kPrinterCodeLength), state.resetCodes);
            if (leavesBack(reset.key)) continue;
            state.resetCodes = reset.text;
            codes.setUp = printerCodeBytes(state.printerCodes);
            codes.reset = printerCodeBytes(state.resetCodes);
            return true;
        }
    }
}

bool askReady(ProgramContext& context) {
    return askPrinterReady(context, help::kEscape, OtherKeys::WaitAgain);
}

// Opens the printer and sends the set-up string; false when the user gave up.
bool startPrinter(ProgramContext& context, PrinterOutput& printer, const std::string& setUp) {
    for (;;) {
        if (!askReady(context)) return false;
        if (!printer.open()) continue;
        showMessage(context, "PRINTING....");
        if (printer.sendBytes(setUp)) return true;
        // The channel was opened but the set-up string failed, so it is closed before the next
        // round opens it again.
        printer.close();
    }
}

// The reset string after the report, tried again while the user says the printer is ready.
void resetPrinter(ProgramContext& context, const std::string& reset) {
    for (;;) {
        PrinterOutput printer(context, kWriterChannel);
        bool sent = printer.open() && printer.sendBytes(reset);
        // close() stands first so that it runs even when opening or sending failed; a failure in
        // closing also counts as not sent and brings the ready question back.
        sent = printer.close() && sent;
        if (sent || !askReady(context)) return;
    }
}

struct PrinterSink : PageSink {
    explicit PrinterSink(PrinterOutput& printer) : printer(printer) {}
    bool line(const std::string& text) override { return printer.send(text); }
    PrinterOutput& printer;
};

}  // namespace

bool printReport(ProgramContext& context, ReportHost& host, WriterState& state,
                 const ReportFormat& format, RecordSource source) {
    PrinterCodes codes;
    // A report 80 columns wide goes straight to the ready question; one of 81 asks for the codes
    // first.
    if (reportWidth(host.settings().catalogue, format) > kCompressedAbove &&
        !askPrinterCodes(context, state, codes))
        return false;
    PrinterOutput printer(context, kWriterChannel);
    if (!startPrinter(context, printer, codes.setUp)) return false;
    {
        // The run lives only in this block: its destructor ends the host's record reading before
        // the printer is closed and reset. A report stopped by Esc or by a failed line comes out
        // the same way and still gets its reset codes.
        ReportRun run(context, host, format, source);
        PrinterSink sink(printer);
        printPages(run, sink, kFirstTopMargin);
    }
    printer.close();
    resetPrinter(context, codes.reset);
    return true;
}

}  // namespace homefin::report
