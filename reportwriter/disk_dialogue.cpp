/*
 * Leads the user from the choice of format to a report file open for output. Stepping back from
 * the format, disk or name question gives nullopt, while a disk error starts again at the format
 * question. Once a target has programDrive set, every way out has to pass through endDiskTarget,
 * which asks for the program disk back; on success that call is left to the caller.
 */
#include "reportwriter/disk_dialogue.h"

#include "common/disk/disk_access.h"
#include "common/screen/messages.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"
#include "reportwriter/report_questions.h"

namespace homefin::report {
namespace {

std::string extension(FileFormat format) {
    switch (format) {
        case FileFormat::Dif:
            return ".DIF";
        case FileFormat::Worksheet:
            return ".WKS";
        default:
            return "";
    }
}

std::optional<FileFormat> askFormat(ProgramContext& context, const WriterState& state) {
    for (;;) {
        const std::string answer =
            askLetter(context, "PRINT REPORT IN QUILLPAD, DIF, OR LOTUS WORKSHEET FORMAT?(Q/D/L)",
                      "QDL", help::kEscape);
        if (answer.empty()) return std::nullopt;
        if (answer == "Q") return FileFormat::Text;
        if (answer == "D") return FileFormat::Dif;
        // Only L is left at this point. It counts only with a template loaded, because the
        // worksheet's head and tail are taken from it; otherwise the question comes again.
        if (state.worksheetTemplate) return FileFormat::Worksheet;
        showAndWait(context, std::string("THE WORKSHEET TEMPLATE ") + kWorksheetTemplateFile +
                                 " IS MISSING - PRESS ANY KEY TO CONTINUE");
    }
}

// The drive of the report file; nullopt for Esc (back to the target question).
std::optional<DiskTarget> askDestination(ProgramContext& context, const HostSettings& host,
                                         FileFormat format) {
    DiskTarget target;
    target.format = format;
    const char dataDrive = context.block.dataDriveLetter();
    const char programDrive = context.block.programDriveLetter();
    target.drive = dataDrive;
    // With one drive for both there is no disk to choose, and programDrive stays false, so no
    // program disk is asked back later.
    if (dataDrive == programDrive) return target;
    const std::string diskName = formatDiskName(format);
    const std::string own(1, host.dataDiskKey);
    const std::string other(1, diskName[0]);
    const std::string answer = askLetter(context,
                                         "PRINT REPORT TO " + host.dataDiskName + " OR " +
                                             diskName + " DATA DISK?(" + own + "/" + other + ")",
                                         own + other, help::kEscape);
    if (answer.empty()) return std::nullopt;
    if (answer == own) return target;
    target.programDrive = true;
    target.drive = programDrive;
    // The disks may already be swapped when the user steps back here, and the caller gets no
    // target to end, so the program disk is asked back on the spot.
    if (!showAndWait(context, insertDiskText(diskName, programDrive) + " AND PRESS ANY KEY")) {
        askProgramDiskBack(context);
        return std::nullopt;
    }
    return target;
}

}  // namespace

// The first letter also serves as the answer key in askDestination, so it must differ from the
// host's dataDiskKey.
std::string formatDiskName(FileFormat format) {
    switch (format) {
        case FileFormat::Dif:
            return "DIF";
        case FileFormat::Worksheet:
            return "LOTUS";
        default:
            return "QUILLPAD";
    }
}

std::optional<DiskTarget> askDiskTarget(ProgramContext& context, const HostSettings& host,
                                        const WriterState& state) {
    for (;;) {
        std::optional<FileFormat> format = askFormat(context, state);
        if (!format) return std::nullopt;
        std::optional<DiskTarget> target = askDestination(context, host, *format);
        if (!target) return std::nullopt;
        const DriveIndex drive = target->programDrive ? DriveIndex::Program : DriveIndex::Data;
        for (;;) {
            std::optional<std::string> name = askFileName(context, "DISK FILE NAME?");
            if (!name) {
                endDiskTarget(context, *target);
                return std::nullopt;
            }
            // The extension goes on before the lookup, so the overwrite question is about the
            // final name: BUDGET as DIF is looked up as BUDGET.DIF.
            target->fileName = *name + extension(*format);
            const int found = context.drives.exists(target->drive, target->fileName);
            // A refused overwrite asks only for another name; format and disk stay chosen.
            if (found == 0 && !askOverwrite(context)) continue;
            if (found != 0 && found != error::FileNotFound) {
                trap(context, found);
                // The error is cleared before the dialogue starts over, and the break leaves just
                // the name loop.
                context.state.errorFlag = 0;
                break;
            }
            // The file is written under a temporary name and takes its own at the end.
            if (!disk::open(context, kWriterChannel, drive, target->fileName, OpenMode::Output)) {
                context.state.errorFlag = 0;
                break;
            }
            askDataDiskBack(context, host);
            return target;
        }
        // Reached only after a failed lookup or open: the program disk comes back before the
        // format and destination are asked afresh.
        endDiskTarget(context, *target);
    }
}

void endDiskTarget(ProgramContext& context, const DiskTarget& target) {
    if (target.programDrive) askProgramDiskBack(context);
}

}  // namespace homefin::report
