#pragma once
// The disk dialogue of a report file: the format (QUILLPAD text, DIF or worksheet), the
// destination disk when the two drives differ, the file name and the overwrite question. The
// file is then open for output on the writer's channel.

#include <optional>
#include <string>

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::report {

enum class FileFormat { Text, Dif, Worksheet };

struct DiskTarget {
    FileFormat format = FileFormat::Text;
    bool programDrive = false;  // the user's disk in the program drive
    char drive = 'B';
    std::string fileName;
};

// The disk name of a format in prompts: "QUILLPAD", "DIF", "LOTUS".
std::string formatDiskName(FileFormat format);

inline const std::string kDiskReportFailed =
    "PRINT REPORT TO DISK UNSUCCESSFUL - PRESS ANY KEY TO CONTINUE";

// nullopt when the user stepped back to the target question.
std::optional<DiskTarget> askDiskTarget(ProgramContext& context, const HostSettings& host,
                                        const WriterState& state);

// After the report: the program disk back when the user's disk was in the program drive.
void endDiskTarget(ProgramContext& context, const DiskTarget& target);

}  // namespace homefin::report
