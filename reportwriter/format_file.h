#pragma once
// Saving a report format as a .RPT file on the data drive and loading one back, with the disk
// prompts around the user's report format disk.

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::report {

inline const std::string kFormatSaveFailed =
    "SAVE REPORT FORMAT TO DISK UNSUCCESSFUL - PRESS ANY KEY TO CONTINUE";
inline const std::string kFormatRefused =
    "REPORT FORMAT FILE NOT USABLE - PRESS ANY KEY TO CONTINUE";

// True when the format was saved, or the save failed with its message; false when the user
// stepped back (Esc) to the save question.
bool saveFormat(ProgramContext& context, const HostSettings& host, const ReportFormat& format);

// True with `format` loaded; false when the user stepped back to the load-or-create question.
// A file that is no report format of this host (too many entries, an unknown code, too wide,
// cut short) is refused with a message and the name asked again.
bool loadFormat(ProgramContext& context, const HostSettings& host, ReportFormat& format);

}  // namespace homefin::report
