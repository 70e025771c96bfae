#pragma once
// The printer routine of the programs that print reports and cheques: the ready question, the
// printer device of the block opened on a free channel, lines sent with CR LF, Esc read from the
// keyboard between lines, and the printer closed again. A printer that cannot be reached or a
// line that does not go out shows the error box (through the trap) and is reported to the
// caller, which asks again or stops; nothing ends the program.

#include <functional>
#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/printing/printed_pages.h"

namespace homefin {

// What a key other than Y, N or Esc means at the ready question: nothing (wait for another
// key), or no.
enum class OtherKeys { WaitAgain, MeanNo };

// "IS YOUR PRINTER READY?(Y/N)" on the message line with `helpText` on the help line. True for
// Y (either case); false for N, Esc, the terminate key, and under OtherKeys::MeanNo any other key.
bool askPrinterReady(ProgramContext& context, const std::string& helpText, OtherKeys others);

// True when Esc has been typed since the last look; other keys typed meanwhile are thrown away
// (nothing but Esc means anything while the printer runs).
bool escapeTyped(ProgramContext& context);

// One print job on the block's printer device. The job ends when close() is called or the object
// goes away. After a failure the error flag is cleared again: the caller decides what follows.
class PrinterOutput {
  public:
    // The job goes on `channel` (1-4), or on the highest free channel when it is 0.
    explicit PrinterOutput(ProgramContext& context, int channel = 0)
        : context_(context), wanted_(channel) {}
    ~PrinterOutput();
    PrinterOutput(const PrinterOutput&) = delete;
    PrinterOutput& operator=(const PrinterOutput&) = delete;

    // Starts the job. False when no channel is free or the device cannot be reached.
    bool open();
    // Sends one line of text followed by CR LF. The line holds the screen's characters (CP437);
    // the printer is a file or a command on a UTF-8 system, so a character above 127 goes out
    // as UTF-8. False when it did not go out (or nothing is open).
    bool send(const std::string& line);
    // Sends bytes as they are, followed by CR LF: a printer's own control codes.
    bool sendBytes(const std::string& bytes);
    // Ends the job. False when the job failed at its end (a print command that failed).
    bool close();
    bool isOpen() const { return channel_ != 0; }

  private:
    ProgramContext& context_;
    int wanted_ = 0;
    int channel_ = 0;
};

// The ready question until the printer opens: "PLEASE STAND BY...." and the open after each Y.
// False when the user answered no (nothing is open then).
bool openWhenReady(ProgramContext& context, PrinterOutput& printer, const std::string& helpText,
                   OtherKeys others);

// Sends the lines in order, with Esc read between them: false when a line did not go out (its
// error box has been shown) or Esc was typed, and the rest is not sent.
bool sendLines(ProgramContext& context, PrinterOutput& printer,
               const std::vector<std::string>& lines);
// The lines set on `pages` and sent, then the last page finished; false as sendLines, and the
// rest is not sent.
bool sendOnPages(ProgramContext& context, PrinterOutput& printer, PrintedPages& pages,
                 const std::vector<std::string>& lines);

// "SCREEN OR PRINTER?(S/P)" with "<Esc> MENU" on the help line, for a report that can go to
// either: S or P (either case); None after Esc or the terminate key. Other keys are ignored.
enum class ReportDestination { Screen, Printer, None };
ReportDestination askScreenOrPrinter(ProgramContext& context);
// The question, then the report shown or printed as the answer says; nothing after Esc.
void showOrPrint(ProgramContext& context, const std::function<void()>& show,
                 const std::function<void()>& print);

}  // namespace homefin
