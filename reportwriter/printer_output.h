#pragma once
// A report on the printer: compressed mode and the user's control codes for reports wider than
// 80 columns, the ready question, the pages, and the reset codes after them. The printer is the
// device named in the hand-over block, reached through the drives' printer channel.

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::report {

inline const std::string kCompressedQuestion =
    "DO YOU WANT TO PRINT REPORT IN COMPRESSED MODE?(Y/N)";

// False when the user did not confirm that the printer is ready (or stepped back): the
// dialogue then asks for the target again.
bool printReport(ProgramContext& context, ReportHost& host, WriterState& state,
                 const ReportFormat& format, RecordSource source);

}  // namespace homefin::report
