#include "common/accessories/memo_pad.h"

#include "common/accessories/memo_pad_editor.h"
#include "common/accessories/print_screen.h"
#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/screen/key_wait.h"
#include "common/screen/screen_routines.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "platform/leftover_temporaries.h"

namespace homefin {
namespace {

// The rectangle beneath the window: row 6, column 5, 46 columns by 14 rows.
constexpr int kSavedRow = 6, kSavedColumn = 5, kSavedWidth = 46, kSavedHeight = 14;

// A channel for the memo file; when all four are taken, the error a fifth open would give.
int memoChannel(ProgramContext& context) {
    int channel = disk::freeChannel(context);
    if (channel == 0) trap(context, error::TooManyFiles);
    return channel;
}

// Reads MEMO.DAT onto the page. A data disk without the file has an empty page (the first close
// creates the file). False when the disk cannot be read or a line cannot be read for another
// reason than its end: the page is then not the file, and saving it over the file would lose
// the note.
bool loadMemo(ProgramContext& context, const MemoEditor& editor, const std::string& name) {
    removeLeftoverTemporaries(context.drives, disk::driveLetter(context, DriveIndex::Data), {name});
    const int channel = memoChannel(context);
    if (channel == 0) return false;
    if (!disk::open(context, channel, DriveIndex::Data, name, OpenMode::Input)) {
        context.drives.close(channel);
        if (context.state.errorNumber != error::FileNotFound) return false;
        context.state.errorFlag = 0;
        return true;
    }
    for (int row = kMemoFirstRow; row <= kMemoLastRow; ++row) {
        std::string line;
        const int status = context.drives.readLine(channel, line);
        if (status == error::InputPastEnd) break;
        if (!trap(context, status)) {
            context.drives.close(channel);
            return false;
        }
        printAt(context, memoLineText(line), row, kMemoFirstColumn, editor.attribute);
    }
    context.drives.close(channel);
    return true;
}

// Writes the page as 11 quoted lines of 42 characters; asks for the disk and writes the whole
// file again until it succeeds.
void saveMemo(ProgramContext& context, const std::string& name) {
    for (;;) {
        const int channel = memoChannel(context);
        if (channel != 0 &&
            disk::open(context, channel, DriveIndex::Data, name, OpenMode::Output)) {
            bool written = true;
            for (int row = kMemoFirstRow; row <= kMemoLastRow && written; ++row)
                written = disk::writeQuoted(context, channel,
                                            memoPageLine(context.console.screen(), row));
            // The file is replaced only when every line was written and the close succeeds.
            if (!disk::close(context, channel)) written = false;
            if (written) return;
        }
        diskRetryAsk(context);
        if (channel != 0) context.drives.close(channel);
    }
}

}  // namespace

std::string memoFileName(ProgramId program) {
    return hasTrait(program, kLowerCaseMemoFile) ? "memo.dat" : kMemoFile;
}

std::string memoLineText(const std::string& line) {
    std::string text = line;
    const std::size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos && line[start] == '"') {
        const std::size_t end = line.rfind('"');
        text = end > start ? line.substr(start + 1, end - start - 1) : line.substr(start + 1);
    }
    return text.substr(0, kMemoLineWidth);
}

void memoPad(ProgramContext& context) {
    ProgramState& state = context.state;
    const std::uint8_t savedColour = state.colour;
    const int savedFieldRow = state.fieldRow, savedFieldColumn = state.fieldColumn;
    const SavedRect beneath = saveRect(context, kSavedRow, kSavedColumn, kSavedWidth, kSavedHeight);
    const std::string name = memoFileName(context.program);

    MemoEditor editor;
    bool loaded = false;
    for (;;) {
        memoEditorOpen(context, editor, kMemoAttribute);
        loaded = loadMemo(context, editor, name);
        if (loaded) break;
        memoEditorClose(context, editor);
        if (leavesBack(diskRetryAsk(context))) break;
    }
    if (loaded) {
        while (!leavesBack(memoEditorEdit(context, editor))) printScreen(context);
        saveMemo(context, name);
    }

    memoEditorClose(context, editor);
    restoreRect(context, beneath);
    state.colour = savedColour;
    state.fieldRow = savedFieldRow;
    state.fieldColumn = savedFieldColumn;
}

}  // namespace homefin
