#include "programs/init/init.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/menu_bar.h"
#include "formats/dates.h"
#include "platform/data_disk.h"
#include "platform/keys.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

constexpr int kListRow = 6;
constexpr int kNormal = 7;

std::string kindText(DataDiskType type) {
    switch (type) {
        case DataDiskType::Transaction:
            return "TRANSACTION";
        case DataDiskType::Budget:
            return "BUDGET";
        case DataDiskType::AssetLiability:
            break;
    }
    return "ASSET/LIABILITY";
}

std::string driveName(char drive) {
    return std::string(1, drive);
}

// "INITIALIZE WHICH DRIVE?": a letter A to D, Enter for the data drive; nothing after Esc.
std::optional<char> askDrive(ProgramContext& context) {
    const char offered = context.block.dataDriveLetter();
    showHelpLine(context, help::kMenu);
    showMessage(context, "INITIALIZE WHICH DRIVE?(A/B/C/D) <Enter> DRIVE " + driveName(offered));
    for (;;) {
        std::string pressed = getKey(context);
        if (leavesBack(pressed)) return std::nullopt;
        if (pressed == key::Enter && offered >= 'A' && offered <= 'D') return offered;
        if (pressed.size() == 1 && pressed[0] >= 'A' && pressed[0] <= 'D') return pressed[0];
    }
}

void showFileList(ProgramContext& context, const std::string& heading,
                  const std::vector<std::string>& lines) {
    clearWorkArea(context);
    printAt(context, heading, kListRow - 2, 3, kNormal);
    int row = kListRow;
    for (const std::string& line : lines) printAt(context, line, row++, 5, kNormal);
}

std::vector<std::string> plannedLines(const std::vector<DataDiskFile>& files) {
    std::vector<std::string> lines;
    for (const DataDiskFile& file : files) {
        std::string line = file.name;
        line.resize(14, ' ');
        lines.push_back(line + std::to_string(file.bytes.size()) + " BYTES");
    }
    return lines;
}

enum class Answer { Yes, No, Escape };

// Y or N to the question on the message line.
Answer askYesNo(ProgramContext& context, const std::string& question) {
    showMessage(context, question);
    for (;;) {
        std::string answer = getKey(context);
        if (leavesBack(answer)) return Answer::Escape;
        if (answer == "N") return Answer::No;
        if (answer == "Y") return Answer::Yes;
    }
}

// The drive's directory once it is "inserted": a drive that is not mapped, or whose directory
// is missing, is an empty diskette drive. Nothing after Esc.
std::optional<fs::path> insertedDisk(ProgramContext& context, char drive) {
    for (;;) {
        std::optional<fs::path> directory = context.drives.directory(drive);
        std::error_code error;
        if (directory && fs::is_directory(*directory, error)) return directory;
        showMessage(context, "INSERT A BLANK DISK IN DRIVE " + driveName(drive) +
                                 " AND PRESS THE ENTER KEY");
        if (leavesBack(getAnswerKey(context))) return std::nullopt;
    }
}

// The category list a new transaction disk starts with, from the program drive, byte for byte.
std::optional<std::string> newCategoryList(ProgramContext& context) {
    fs::path path;
    if (context.drives.resolve(context.block.programDriveLetter(), kNewCategoryList, path) != 0)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The end of the program when the drive cannot be read or already holds a file of the kind
// (the files found are listed); nothing when the drive may be initialised.
std::optional<NextProgram> refuseOccupied(ProgramContext& context, const fs::path& directory,
                                          DataDiskType type, const std::string& letter) {
    std::string problem;
    std::vector<std::string> present = dataDiskFilesPresent(directory, type, problem);
    if (!problem.empty())
        return sayAndReturnToMenu(context, "DRIVE " + letter + " CANNOT BE READ - PRESS ANY KEY");
    if (present.empty()) return std::nullopt;
    showFileList(context, "DRIVE " + letter + " ALREADY HOLDS:", present);
    return sayAndReturnToMenu(
        context, "DRIVE " + letter + " HOLDS DATA FILES - NOT INITIALIZED - PRESS ANY KEY");
}

NextProgram initialiseDisk(ProgramContext& context, DataDiskType type) {
    std::vector<DataDiskFile> files;
    if (type == DataDiskType::Transaction || type == DataDiskType::Budget) {
        std::optional<std::string> categories = newCategoryList(context);
        if (!categories)
            return sayAndReturnToMenu(context,
                                      std::string(kNewCategoryList) +
                                          " IS MISSING FROM THE PROGRAM DISK - PRESS ANY KEY");
        // A budget disk starts with the current year's budget.
        const int year =
            calendarYear(std::atoi(context.state.displayDate.substr(6, 2).c_str()));
        files = dataDiskFiles(type, *categories, year);
    } else {
        files = dataDiskFiles(type);
    }
    for (;;) {
        clearWorkArea(context);
        std::optional<char> drive = askDrive(context);
        if (!drive) return returnToMenu(context);
        const std::string letter = driveName(*drive);
        std::optional<fs::path> directory = insertedDisk(context, *drive);
        if (!directory) continue;
        // An occupied drive is said at once: no question is asked whose answer cannot matter.
        if (std::optional<NextProgram> refused = refuseOccupied(context, *directory, type, letter))
            return *refused;
        showFileList(context,
                     "A NEW " + kindText(type) + " DATA DISK IN DRIVE " + letter + " HOLDS:",
                     plannedLines(files));
        const Answer answer = askYesNo(
            context, "MAKE DRIVE " + letter + " A NEW " + kindText(type) + " DATA DISK?(Y/N)");
        if (answer == Answer::Escape) return returnToMenu(context);
        if (answer == Answer::No) continue;
        // Looked at again: another disk may have been put in while the question waited.
        if (std::optional<NextProgram> refused = refuseOccupied(context, *directory, type, letter))
            return *refused;
        standBy(context);
        if (std::string failed = createDataDiskFiles(*directory, files); !failed.empty()) {
            showFileList(context, "NOTHING WAS WRITTEN:", {failed.substr(0, 74)});
            return sayAndReturnToMenu(
                context, "DRIVE " + letter + " COULD NOT BE INITIALIZED - PRESS ANY KEY");
        }
        return sayAndReturnToMenu(context, kindText(type) + " DATA DISK READY IN DRIVE " + letter +
                                               " - PRESS ANY KEY TO CONTINUE");
    }
}

std::string titleOf(int item) {
    switch (item) {
        case 2:
            return " Initialize Budget Disk ";
        case 3:
            return " Initialize Asset/Liability Disk ";
        default:
            return " Initialize Transaction Disk ";
    }
}

NextProgram initialisation(ProgramContext& context) {
    const int item = context.block.handoverItem;
    // The screen of the program before is no part of this one.
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, titleOf(item));
    return initialiseDisk(context, item == 3   ? DataDiskType::AssetLiability
                                   : item == 2 ? DataDiskType::Budget
                                               : DataDiskType::Transaction);
}

}  // namespace

NextProgram runInit(ProgramContext& context) {
    return startProgram(context, initialisation);
}

}  // namespace homefin
