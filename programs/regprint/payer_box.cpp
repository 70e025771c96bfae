/*
 * Keeps the payer's lines in PAYER.INF and provides the five-line box in which payer and payee are
 * edited. Reading and writing each repeat a single try until it succeeds, with a wait in between.
 * The caller owns the lines, draws the box first, edits it at the same row and column, and closes
 * it. Text passes through boxLine on its way to the screen, the file and the caller, so a line
 * keeps one form throughout.
 */
#include "programs/regprint/payer_box.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/field_editor.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "platform/leftover_temporaries.h"

namespace homefin::regprint {
namespace {

// Text runs from column + 2 to column + 31 and from row + 2 to row + 6, which leaves two columns
// free on either side, two rows above and one below.
constexpr int kBoxWidth = 34;
constexpr int kBoxHeight = 8;

// Missing is an ordinary result that gives blank lines; only Failed is tried again.
enum class PayerRead { Read, Missing, Failed };

PayerRead tryReadPayerFile(ProgramContext& context, int channel, BoxLines& lines) {
    lines.fill(std::string(kBoxLineLength, ' '));
    removeLeftoverTemporaries(context.drives, disk::driveLetter(context, DriveIndex::Data),
                              {kPayerFile});
    if (!disk::open(context, channel, DriveIndex::Data, kPayerFile, OpenMode::Input)) {
        if (context.state.errorNumber != error::FileNotFound) return PayerRead::Failed;
        // A missing file is accepted, so its error must not stay set for later code.
        context.state.errorFlag = 0;
        return PayerRead::Missing;
    }
    // A read error ends the reading; the lines read so far stay.
    for (std::string& line : lines) {
        std::string item;
        if (context.drives.atEnd(channel) || !disk::readItem(context, channel, item)) break;
        line = boxLine(item);
    }
    context.state.errorFlag = 0;
    return disk::close(context, channel) ? PayerRead::Read : PayerRead::Failed;
}

bool tryWritePayerFile(ProgramContext& context, int channel, const BoxLines& lines) {
    if (!disk::open(context, channel, DriveIndex::Data, kPayerFile, OpenMode::Output)) return false;
    bool written = true;
    for (const std::string& line : lines)
        if (written) written = disk::writeQuoted(context, channel, boxLine(line));
    // The old file is replaced only here, and only after every line went out.
    const bool closed = disk::close(context, channel);
    return written && closed;
}

}  // namespace

BoxLines readPayerFile(ProgramContext& context, int channel) {
    BoxLines lines;
    while (tryReadPayerFile(context, channel, lines) == PayerRead::Failed) diskRetryWait(context);
    return lines;
}

void writePayerFile(ProgramContext& context, int channel, const BoxLines& lines) {
    while (!tryWritePayerFile(context, channel, lines)) diskRetryWait(context);
}

FramedBox drawBox(ProgramContext& context, int row, int column, const std::string& title,
                  const BoxLines& lines) {
    FramedBox box = openFramedBox(context, row, column, kBoxWidth, kBoxHeight);
    printAt(context, title, row, column + 1, kNormal);
    for (int line = 1; line <= kBoxLines; ++line)
        printAt(context, boxLine(lines[line - 1]), row + line + 1, column + 2, kNormal);
    return box;
}

// `lines` is changed as each field is left, also when Esc ends the editing, so a caller that wants
// the old text must drop the result itself.
std::string editBox(ProgramContext& context, int row, int column, const std::string& word,
                    BoxLines& lines) {
    showMessage(context, "ENTER THE " + word + " INFORMATION THAT YOU WANT PRINTED ON THE CHECK");
    int line = 1;
    for (;;) {
        Field field;
        field.row = row + line + 1;
        field.column = column + 2;
        field.text = boxLine(lines[line - 1]);
        field.type = FieldType::Text;
        const std::string ended = editField(context, field);
        // The editor's text may hold a double quote; the stored form is printed again so that the
        // screen shows what will be kept.
        lines[line - 1] = boxLine(field.text);
        printAt(context, lines[line - 1], field.row, field.column, kNormal);
        if (ended == key::F1 || ended == key::Esc) return ended;
        if (ended == key::Up)
            line = line == 1 ? kBoxLines : line - 1;
        else
            line = line == kBoxLines ? 1 : line + 1;
    }
}

}  // namespace homefin::regprint
