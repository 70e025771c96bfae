/*
 * Saves a report format as a text file and reads one back. Both directions run two nested loops:
 * the outer one asks for the format disk, the inner one for a file name. A helper does the reading
 * or writing and its result tells the loops what comes next: an end, another name or the disk
 * prompt again. Both use the writer's channel, so it has to be free on entry.
 */
#include "reportwriter/format_file.h"

#include "common/disk/disk_access.h"
#include "common/screen/messages.h"
#include "platform/error_numbers.h"
#include "reportwriter/report_questions.h"

namespace homefin::report {
namespace {

std::string formatDiskMessage(const ProgramContext& context) {
    return insertDiskText("REPORT FORMAT", context.block.dataDriveLetter()) +
           " AND PRESS ANY KEY TO CONTINUE";
}

std::string formatFileName(const std::string& name) {
    return name + ".RPT";
}

// DiskMessage sends saveFormat back to the disk prompt. Failed ends the save after a message, so
// to the caller it counts as done just as Saved does.
enum class Written { Saved, Failed, DiskMessage };

Written writeFormatFile(ProgramContext& context, const std::string& fileName,
                        const ReportFormat& format) {
    // When the open fails no line has been written yet, so the user gets another try from the disk
    // prompt; the later failures end the save instead.
    if (!disk::open(context, kWriterChannel, DriveIndex::Data, fileName, OpenMode::Output)) {
        context.state.errorFlag = 0;
        return Written::DiskMessage;
    }
    // The new text replaces the old file only when the close finds every line written.
    if (!disk::print(context, kWriterChannel, formatFileText(format), false)) {
        context.state.errorFlag = 0;
        context.drives.close(kWriterChannel);  // its error was shown with the write's
        return Written::Failed;
    }
    if (!disk::close(context, kWriterChannel)) {
        context.state.errorFlag = 0;
        // The user sees this prompt first and then the unsuccessful message from saveFormat. The
        // answer is not looked at, so Esc changes nothing here.
        showAndWait(context, formatDiskMessage(context));
        return Written::Failed;
    }
    return Written::Saved;
}

// Refused means that the content is no usable format, and another name is asked for. DiskMessage
// means that the reading itself failed, and leads back to the disk prompt.
enum class Read { Loaded, Refused, DiskMessage };

// Reads the open file: the title line, the count and the codes. A file that ends too soon is
// no format of ours; any other failing read shows its error box.
Read readFormatFile(ProgramContext& context, const Catalogue& catalogue, ReportFormat& format) {
    Drives& drives = context.drives;
    // Takes a status other than 0 and turns it into the result to return. The error flag is
    // cleared because the prompts carry on afterwards.
    auto failed = [&](int status) {
        if (status == error::InputPastEnd) return Read::Refused;
        trap(context, status);
        context.state.errorFlag = 0;
        return Read::DiskMessage;
    };
    std::string line;
    if (int status = drives.readLine(kWriterChannel, line)) return failed(status);
    // Filled in place of the caller's format, which keeps its old content when the file is refused
    // or fails halfway.
    ReportFormat read;
    const std::size_t start = line.find_first_not_of(' ');
    // A title line of nothing but blanks gives an empty text. A title that is still too long is
    // cut below and goes through keptTitle once more.
    read.title = keptTitle(start == std::string::npos ? "" : line.substr(start));
    if (read.title.size() > static_cast<std::size_t>(kMaxTitleLength))
        read.title = keptTitle(read.title.substr(0, kMaxTitleLength));
    std::string item;
    if (int status = drives.readItem(kWriterChannel, item)) return failed(status);
    const std::optional<int> count = formatFileNumber(item);
    // Checked before the loop, so a damaged count cannot make it read or store more than
    // kMaxEntries codes.
    if (!count || *count < 1 || *count > kMaxEntries) return Read::Refused;
    for (int entry = 0; entry < *count; ++entry) {
        if (int status = drives.readItem(kWriterChannel, item)) return failed(status);
        const std::optional<int> code = formatFileNumber(item);
        if (!code) return Read::Refused;
        read.entries.push_back(*code);
    }
    // A result that tests true means that the check found a problem. It comes last because it
    // needs the title and the full list of codes.
    if (checkFormat(catalogue, read)) return Read::Refused;
    format = read;
    return Read::Loaded;
}

}  // namespace

bool saveFormat(ProgramContext& context, const HostSettings& host, const ReportFormat& format) {
    for (;;) {
        if (!showAndWait(context, formatDiskMessage(context))) {
            askDataDiskBack(context, host);
            return false;
        }
        for (;;) {
            std::optional<std::string> name = askFileName(context, "REPORT FILE NAME?");
            if (!name) return false;
            const std::string fileName = formatFileName(*name);
            const int found = context.drives.exists(context.block.dataDriveLetter(), fileName);
            if (found == 0) {
                // Without leave to overwrite, another name is asked for and the disk prompt is not
                // repeated.
                if (!askOverwrite(context)) continue;
            } else if (found != error::FileNotFound) {
                trap(context, found);
                context.state.errorFlag = 0;
                // Leaves the name loop, so the disk prompt comes up again before the next name.
                break;
            }
            const Written written = writeFormatFile(context, fileName, format);
            if (written == Written::DiskMessage) break;
            if (written == Written::Failed) showAndWait(context, kFormatSaveFailed);
            askDataDiskBack(context, host);
            return true;
        }
    }
}

bool loadFormat(ProgramContext& context, const HostSettings& host, ReportFormat& format) {
    for (;;) {
        if (!showAndWait(context, formatDiskMessage(context))) {
            askDataDiskBack(context, host);
            return false;
        }
        for (;;) {
            std::optional<std::string> name = askFileName(context, "REPORT FILE NAME?");
            if (!name) return false;
            const int opened = context.drives.open(kWriterChannel, context.block.dataDriveLetter(),
                                                   formatFileName(*name), OpenMode::Input);
            // A missing file is treated as a mistyped name: the host's text is shown and the name
            // asked again, without the disk prompt that other open errors lead to.
            if (opened == error::FileNotFound) {
                showAndWait(context, "REPORT FORMAT" + host.formatNotFoundText);
                continue;
            }
            if (opened != 0) {
                trap(context, opened);
                context.state.errorFlag = 0;
                break;
            }
            Read read = readFormatFile(context, host.catalogue, format);
            // Closed before the result is looked at, because a refused or failed file leads to
            // another open on the same channel.
            context.drives.close(kWriterChannel);
            if (read == Read::Refused) {
                showAndWait(context, kFormatRefused);
                continue;
            }
            // A read that failed: the disk message, then the file again from its start.
            if (read == Read::DiskMessage) break;
            askDataDiskBack(context, host);
            return true;
        }
    }
}

}  // namespace homefin::report
