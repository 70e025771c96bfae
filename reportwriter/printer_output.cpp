#include "reportwriter/printer_output.h"

#include "common/disk/disk_access.h"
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
        if (answer == "N") return true;
        for (;;) {
            LineAnswer setUp = askLine(context, "ENTER PRINTER CODE(S)?",
                                       static_cast<int>(kPrinterCodeLength), state.printerCodes);
            if (setUp.key == key::Esc) break;
            state.printerCodes = setUp.text;
            LineAnswer reset = askLine(context, "ENTER PRINTER RESET CODE(S)?",
                                       static_cast<int>(kPrinterCodeLength), state.resetCodes);
            if (reset.key == key::Esc) continue;
            state.resetCodes = reset.text;
            codes.setUp = printerCodeBytes(state.printerCodes);
            codes.reset = printerCodeBytes(state.resetCodes);
            return true;
        }
    }
}

bool askReady(ProgramContext& context) {
    return askLetter(context, kPrinterReadyMessage, "YN", help::kEscape) == "Y";
}

// Opens the printer and sends the set-up string; false when the user gave up.
bool startPrinter(ProgramContext& context, const std::string& setUp) {
    for (;;) {
        if (!askReady(context)) return false;
        if (!disk::openPrinter(context, kWriterChannel)) {
            context.state.errorFlag = 0;
            continue;
        }
        showMessage(context, "PRINTING....");
        if (disk::print(context, kWriterChannel, setUp)) return true;
        context.state.errorFlag = 0;
        context.drives.close(kWriterChannel);
    }
}

// The reset string after the report, tried again while the user says the printer is ready.
void resetPrinter(ProgramContext& context, const std::string& reset) {
    for (;;) {
        bool sent = disk::openPrinter(context, kWriterChannel) &&
                    disk::print(context, kWriterChannel, reset);
        sent = disk::close(context, kWriterChannel) && sent;
        context.state.errorFlag = 0;
        if (sent || !askReady(context)) return;
    }
}

}  // namespace

bool printReport(ProgramContext& context, ReportHost& host, WriterState& state,
                 const ReportFormat& format, RecordSource source) {
    PrinterCodes codes;
    if (reportWidth(host.settings().catalogue, format) > kCompressedAbove &&
        !askPrinterCodes(context, state, codes))
        return false;
    if (!startPrinter(context, codes.setUp)) return false;
    {
        ReportRun run(context, host, format, source);
        printPages(
            run,
            [&](const std::string& line) {
                if (disk::print(context, kWriterChannel, line)) return true;
                context.state.errorFlag = 0;
                return false;
            },
            kFirstTopMargin);
    }
    disk::close(context, kWriterChannel);
    context.state.errorFlag = 0;
    resetPrinter(context, codes.reset);
    return true;
}

}  // namespace homefin::report
