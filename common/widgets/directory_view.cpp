/*
 * Asks for a drive letter, clears the work area and prints the names found on that drive several
 * to a row, then waits for a leaving key. viewDirectory runs these steps in order, while
 * wideDirectoryLines does the layout on plain strings and needs no program context. The style
 * decides how the work area is blanked and which keys leave.
 */
#include "common/widgets/directory_view.h"

#include <algorithm>

#include "common/disk/disk_access.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/keys.h"

namespace homefin {
namespace {

constexpr int kCellWidth = 16;
constexpr int kListRow = 6;
constexpr int kLastRow = 24;

// Loops until a letter A to D or a leaving key comes. The leaving key is handed back as it is, so
// the caller must test for it before taking the first character as a drive.
std::string askDrive(ProgramContext& context) {
    showHelpLine(context, help::kMenu);
    showMessage(context, "WHICH DISK DRIVE?(A/B/C/D)");
    for (;;) {
        std::string pressed = getKey(context);
        if (leavesBack(pressed)) return pressed;
        if (pressed.size() == 1 && pressed[0] >= 'A' && pressed[0] <= 'D') return pressed;
    }
}

void blankWorkArea(ProgramContext& context) {
    for (int row = 4; row <= kLastRow; ++row) printAt(context, std::string(80, ' '), row, 1, 7);
}

}  // namespace

std::vector<std::string> wideDirectoryLines(const std::vector<std::string>& names, int maxLines) {
    struct Line {
        std::string text;
        int count = 0;
    };
    std::vector<Line> lines;
    for (const std::string& given : names) {
        std::string name = given.substr(0, kScreenColumns - 1);
        // The extra cell guarantees a blank behind the name: 16 characters take two cells, and 27
        // take 27 / 16 + 1 = 2 cells, or 32 columns.
        int cells = static_cast<int>(name.size()) / kCellWidth + 1;
        std::string cell = name;
        cell.resize(static_cast<std::size_t>(cells * kCellWidth), ' ');
        if (lines.empty() || lines.back().text.size() + cell.size() > kScreenColumns)
            lines.push_back({});
        lines.back().text += cell;
        ++lines.back().count;
    }
    if (maxLines < 1) return {};
    std::vector<std::string> shown;
    bool allFit = static_cast<int>(lines.size()) <= maxLines;
    int shownNames = 0;
    for (const Line& line : lines) {
        // The last permitted line is kept free for the count of names left out.
        if (!allFit && static_cast<int>(shown.size()) == maxLines - 1) break;
        std::string text = line.text;
        text.erase(text.find_last_not_of(' ') + 1);
        shown.push_back(text);
        shownNames += line.count;
    }
    // With 23 one-cell names and maxLines 3, two lines show 10 names and this one counts 13.
    if (!allFit) shown.push_back("... " + std::to_string(names.size() - shownNames) + " MORE");
    return shown;
}

bool isPhantomDrive(const ProgramContext& context, char drive) {
    return drive == 'B' && !context.drives.directory('B') &&
           context.block.programDriveLetter() != 'B' && context.block.dataDriveLetter() != 'B';
}

void viewDirectory(ProgramContext& context, DirectoryStyle style) {
    std::string chosen = askDrive(context);
    // Leaving here comes before any clearing, so the screen behind the question stays.
    if (leavesBack(chosen)) return;
    char drive = chosen[0];
    if (style == DirectoryStyle::MainProgram)
        blankWorkArea(context);
    else
        clearWorkArea(context);
    if (!isPhantomDrive(context, drive)) {
        placeCursor(context, kListRow, 1);
        std::vector<std::string> names;
        if (disk::list(context, drive, names)) {
            int row = kListRow;
            for (const std::string& line : wideDirectoryLines(names, kLastRow - kListRow + 1))
                printAt(context, line, row++, 1, 7);
        }
        // A failed list showed its error box; the heading still follows.
        context.state.errorFlag = 0;
    }
    commandKeysMessage(context);
    printAt(context, "DIRECTORY OF DISK CURRENTLY IN DRIVE " + chosen, 4, 20, 7);
    if (style == DirectoryStyle::MainProgram) {
        // An empty key is no answer, so the wait goes on.
        while (waitKey(context).empty()) {
        }
        blankWorkArea(context);
        return;
    }
    while (!leavesBack(waitKey(context))) {
    }
}

}  // namespace homefin
