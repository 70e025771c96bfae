/*
 * Shows a page of notes, turns pages and lets the user change one page before storing it. The
 * outer loop of generalInformation reads and draws a page; the inner loop waits for keys and
 * breaks out when the page number changes, which causes the next read. editPage works on a copy
 * and hands it back once writePage has succeeded. The read and write helpers each open and close
 * the work channel themselves, so the file is not held open while the user types.
 */
#include "programs/holdrec/general_information.h"

#include <array>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/field_editor.h"
#include "common/widgets/menu_bar.h"
#include "formats/asset_record.h"
#include "platform/keys.h"

namespace homefin::holdrec {
namespace {

using Page = std::array<std::string, kNoteLinesPerPage>;

constexpr int kBoxRow = 5;
constexpr int kBoxColumn = 19;
constexpr int kBoxWidth = 44;
// The box starts at row 5, the page number stands on row 6 and the notes begin on row 7, two
// columns inside the box's left edge.
constexpr int kFirstLineRow = 7;
constexpr int kLineColumn = 21;

// A failed read may leave some lines replaced and others not, so the caller must repeat the read
// before using them.
bool readPage(ProgramContext& context, int page, Page& lines) {
    if (!disk::open(context, kWorkChannel, DriveIndex::Data, kAssetNotesFile, OpenMode::Random,
                    static_cast<int>(kNoteLength)))
        return false;
    bool ok = true;
    for (int line = 1; ok && line <= kNoteLinesPerPage; ++line) {
        std::string text;
        ok = disk::readRecord(context, kWorkChannel, noteRecordNumber(page, line), text);
        if (ok) lines[static_cast<std::size_t>(line - 1)] = fitNote(text);
    }
    // The close comes after a failed read too, and its result is kept apart so that && cannot skip
    // it; a retry then opens the channel afresh.
    const bool closed = disk::close(context, kWorkChannel);
    return ok && closed;
}

bool writePage(ProgramContext& context, int page, const Page& lines) {
    if (!disk::open(context, kWorkChannel, DriveIndex::Data, kAssetNotesFile, OpenMode::Random,
                    static_cast<int>(kNoteLength)))
        return false;
    bool ok = true;
    for (int line = 1; ok && line <= kNoteLinesPerPage; ++line)
        ok = disk::writeRecord(context, kWorkChannel, noteRecordNumber(page, line),
                               fitNote(lines[static_cast<std::size_t>(line - 1)]));
    // The commit is tried when every line was written. A failure at any step makes the whole page
    // count as unwritten, and the caller writes all its lines again.
    if (ok) ok = disk::commit(context, kWorkChannel);
    const bool closed = disk::close(context, kWorkChannel);
    return ok && closed;
}

void showPage(ProgramContext& context, int page, const Page& lines) {
    const std::string number = std::to_string(page);
    // The number is set right in two columns, 9 as " 9" and 10 as "10". It must not exceed two
    // digits, since 2 - size is unsigned and would wrap.
    printAt(context, std::string(2 - number.size(), ' ') + number, kBoxRow + 1, 41, kNormal);
    for (int line = 0; line < kNoteLinesPerPage; ++line)
        printAt(context, lines[static_cast<std::size_t>(line)], kFirstLineRow + line, kLineColumn,
                kNormal);
}

void editPage(Session& session, int page, Page& lines) {
    ProgramContext& context = session.context;
    Page edited = lines;
    showHelpLine(context, "<Esc> ESCAPE  " + help::kUpDownHint + " MOVE  <F1> STORE PAGE");
    int line = 0;
    for (;;) {
        Field field;
        field.row = kFirstLineRow + line;
        field.column = kLineColumn;
        field.text = edited[static_cast<std::size_t>(line)];
        field.type = FieldType::Text;
        const std::string keyText = editField(context, field);
        // The text is taken back before the key is looked at, so F1 also stores what was just
        // typed on the current line.
        edited[static_cast<std::size_t>(line)] = field.text;
        if (leavesBack(keyText)) {
            // Leaving redraws the page from the untouched lines, which drops the changes made on
            // all its lines, not just the current one.
            showPage(context, page, lines);
            return;
        }
        if (keyText == key::F1) break;
        if (keyText == key::Up)
            line = (line + kNoteLinesPerPage - 1) % kNoteLinesPerPage;
        else
            line = (line + 1) % kNoteLinesPerPage;
    }
    standBy(context);
    while (!writePage(context, page, edited)) diskRetryWait(context, DataDiskKind::AssetLiability);
    // The caller's page changes after the write has succeeded, so what it shows agrees with what
    // was stored.
    lines = edited;
    showPage(context, page, lines);
}

}  // namespace

void generalInformation(Session& session) {
    ProgramContext& context = session.context;
    clearWorkArea(context);
    // Three rows more than the notes: the top edge, the row with the page number and the bottom
    // edge.
    openFramedBox(context, kBoxRow, kBoxColumn, kBoxWidth, kNoteLinesPerPage + 3);
    printAt(context, "PAGE", kBoxRow + 1, 37, kNormal);
    int page = 1;
    Page lines;
    for (;;) {
        while (!readPage(context, page, lines))
            diskRetryWait(context, DataDiskKind::AssetLiability);
        showPage(context, page, lines);
        showHelpLine(context, "<Esc> MENU  " + help::kUpDownHint + " TURN PAGE  <F1> MODIFY");
        commandKeysMessage(context);
        for (;;) {
            const std::string keyText = getKey(context);
            if (leavesBack(keyText)) return;
            // Up on the first page and Down on the last fall through to the next key: the pages do
            // not wrap, and nothing is read again.
            if (keyText == key::Up && page > 1) {
                --page;
                break;
            }
            if (keyText == key::Down && page < kNotePages) {
                ++page;
                break;
            }
            if (keyText == key::F1) {
                editPage(session, page, lines);
                // editPage put up its own help line, so this one is restored. The page needs no
                // new read, as editPage leaves both the lines and the screen up to date.
                showHelpLine(context,
                             "<Esc> MENU  " + help::kUpDownHint + " TURN PAGE  <F1> MODIFY");
                commandKeysMessage(context);
            }
        }
    }
}

}  // namespace homefin::holdrec
