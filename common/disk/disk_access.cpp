/*
 * Turns the status numbers of drive calls into plain true or false. The functions in disk hand a
 * status to trap(), which answers zero with true and otherwise calls errorBox(), records the
 * failure in context.state and answers false. That state outlives the call: a success does not
 * clear an earlier flag, and while the flag is set no further box appears. A caller must therefore
 * clear it after each failure it has dealt with.
 */
#include "common/disk/disk_access.h"

#include <cmath>
#include <filesystem>

#include "common/screen/key_wait.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "platform/error_numbers.h"
#include "platform/process.h"

namespace homefin {

void errorBox(ProgramContext& context, int errorNumber) {
    ProgramState& state = context.state;
    // trap() calls this before it sets the flag, so a flag found here belongs to an earlier
    // failure that nobody has cleared yet.
    if (state.errorFlag != 0 || errorNumber == error::FileNotFound || state.quiet != 0) return;
    if (errorNumber == error::DiskFull && hasTrait(context.program, kNoErrorBoxWhenFull)) return;
    // Entries count from 1, which leaves 0 for a number without a text; such an error gets no box,
    // though trap() still records it.
    int index = 0;
    for (int k = 1; k <= 17; ++k)
        if (context.block.errorCode[k] == errorNumber) {
            index = k;
            break;
        }
    if (index == 0) return;
    // FINHUB's first known error after its start only arms the box; print screen always shows it.
    if (!state.errorBoxArmed && !state.printingScreen) {
        // This comes after the filters above, so an error they drop, such as a missing file, does
        // not use up the one silent pass.
        state.errorBoxArmed = true;
        return;
    }
    // resize() pads short texts and cuts long ones, so with a border byte on each side a row is 31
    // columns wide, the width saved below.
    auto fit = [](std::string text) {
        text.resize(29, ' ');
        return text;
    };
    SavedRect saved = saveRect(context, 12, 25, 31, 5);
    printAt(context, boxTop(29), 12, 25, 112);
    printAt(context, "\xB3" + fit(context.block.errorText[index]) + "\xB3", 13, 25, 112);
    printAt(context, boxSide(29), 14, 25, 112);
    printAt(context, "\xB3" + fit(context.block.errorFooter) + "\xB3", 15, 25, 112);
    printAt(context, boxBottom(29), 16, 25, 112);
    errorTone(context);
    // Keys typed before the box appeared are dropped first, or one of them could close it unread.
    flushKeyboard(context);
    readKeyDirect(context);
    restoreRect(context, saved);
}

bool trap(ProgramContext& context, int status) {
    if (status == 0) return true;
    // The box has to come before the flag is set, because errorBox() returns at once when it finds
    // the flag.
    errorBox(context, status);
    context.state.errorFlag = 1;
    context.state.errorNumber = status;
    return false;
}

namespace disk {

char driveLetter(const ProgramContext& context, DriveIndex drive) {
    return drive == DriveIndex::Program ? context.block.programDriveLetter()
                                        : context.block.dataDriveLetter();
}

bool open(ProgramContext& context, int channel, DriveIndex drive, const std::string& name,
          OpenMode mode, int recordLength) {
    return trap(context, context.drives.open(channel, driveLetter(context, drive), name, mode,
                                             recordLength));
}

bool openPrinter(ProgramContext& context, int channel) {
    return trap(context,
                context.drives.openDevice(channel, context.block.handoverText[printerDevice]));
}

bool close(ProgramContext& context, int channel) {
    return trap(context, context.drives.close(channel));
}

void closeAll(ProgramContext& context) {
    context.drives.closeAll();
}

int freeChannel(const ProgramContext& context) {
    for (int channel = kChannelCount; channel >= 1; --channel)
        if (!context.drives.isOpen(channel)) return channel;
    return 0;
}

bool readRecord(ProgramContext& context, int channel, std::int64_t recordNumber,
                std::string& record, char padding) {
    return trap(context, context.drives.readRecord(channel, recordNumber, record, padding));
}

bool readRecordInPlace(ProgramContext& context, int channel, std::int64_t recordNumber,
                       std::string& record, char padding) {
    return trap(context, context.drives.readRecordInPlace(channel, recordNumber, record, padding));
}

bool writeRecord(ProgramContext& context, int channel, std::int64_t recordNumber,
                 const std::string& record) {
    return trap(context, context.drives.writeRecord(channel, recordNumber, record));
}

bool recordCount(ProgramContext& context, int channel, std::int64_t& count) {
    return trap(context, context.drives.recordCount(channel, count));
}

bool replaceFile(ProgramContext& context, int channel, DriveIndex drive, const std::string& name,
                 std::string_view bytes) {
    if (!open(context, channel, drive, name, OpenMode::Output)) return false;
    // The false keeps print() from adding a newline to the caller's bytes.
    const bool written = trap(context, context.drives.print(channel, bytes, false));
    // Closing puts the new file in place; after a failed write it keeps the old one.
    const int closed = context.drives.close(channel);
    // After a failed write the status of the close is ignored, so the state still names the write
    // error.
    return written && trap(context, closed);
}

bool readBlock(ProgramContext& context, int channel, std::int64_t recordNumber,
               std::int64_t count, std::string& bytes) {
    return trap(context, context.drives.readBlock(channel, recordNumber, count, bytes));
}

bool writeBlock(ProgramContext& context, int channel, std::int64_t recordNumber,
                std::string_view bytes) {
    return trap(context, context.drives.writeBlock(channel, recordNumber, bytes));
}

bool readItem(ProgramContext& context, int channel, std::string& item) {
    return trap(context, context.drives.readItem(channel, item));
}

bool readLine(ProgramContext& context, int channel, std::string& line) {
    return trap(context, context.drives.readLine(channel, line));
}

bool writeQuoted(ProgramContext& context, int channel, const std::string& text) {
    return trap(context, context.drives.writeQuoted(channel, text));
}

bool print(ProgramContext& context, int channel, const std::string& text, bool newline) {
    return trap(context, context.drives.print(channel, text, newline));
}

bool commit(ProgramContext& context, int channel) {
    return trap(context, context.drives.commit(channel));
}

// A false answer has been through trap(), so the error flag is set even when the caller only
// wanted to know; clear it before going on.
bool exists(ProgramContext& context, DriveIndex drive, const std::string& name) {
    return trap(context, context.drives.exists(driveLetter(context, drive), name));
}

bool remove(ProgramContext& context, DriveIndex drive, const std::string& name) {
    return trap(context, context.drives.remove(driveLetter(context, drive), name));
}

bool rename(ProgramContext& context, DriveIndex drive, const std::string& from,
            const std::string& to) {
    return trap(context, context.drives.rename(driveLetter(context, drive), from, to));
}

bool replace(ProgramContext& context, DriveIndex drive, const std::string& from,
             const std::string& to) {
    return trap(context, context.drives.replace(driveLetter(context, drive), from, to));
}

bool list(ProgramContext& context, char drive, std::vector<std::string>& names) {
    return trap(context, context.drives.list(drive, names));
}

bool probeProgram(ProgramContext& context, const std::string& name) {
    std::filesystem::path path;
    return trap(context, homefin::probeProgram(context.drives, context.block.programDriveLetter(),
                                               name, path));
}

// The result is written only on success; after a trapped error the caller's variable keeps its old
// value.
bool arithmetic(ProgramContext& context, Arithmetic operation, float a, float b, float& result) {
    float value = 0;
    switch (operation) {
        case Arithmetic::Add:
            value = a + b;
            break;
        case Arithmetic::Subtract:
            value = a - b;
            break;
        case Arithmetic::Multiply:
            value = a * b;
            break;
        case Arithmetic::Divide:
            // Tested beforehand because float division by zero gives infinity, which the check at
            // the end would report as Overflow; 0 / 0 would come out as an illegal call.
            if (b == 0) return trap(context, error::DivisionByZero);
            value = a / b;
            break;
        case Arithmetic::Power:
            if (a == 0 && b < 0) return trap(context, error::DivisionByZero);
            // A negative base needs a whole exponent: -2 to the power 3 passes and gives -8, while
            // -2 to the power 0.5 stops here.
            if (a < 0 && std::floor(b) != b) return trap(context, error::IllegalFunctionCall);
            value = std::pow(a, b);
            break;
    }
    if (std::isnan(value)) return trap(context, error::IllegalFunctionCall);
    // 3E38 * 10 lies beyond the float range and becomes infinity, so it ends here.
    if (std::isinf(value)) return trap(context, error::Overflow);
    result = value;
    return true;
}

}  // namespace disk
}  // namespace homefin
