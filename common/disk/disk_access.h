#pragma once
// Disk, printer and arithmetic operations under the error trap. Each operation runs on the
// program's drives; when it fails, the error handler shows the error box (where it applies),
// sets the error flag and the error number, and the operation returns false to its caller,
// which tests the flag, clears it and recovers. No error ends a program.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/program_context.h"
#include "platform/drives.h"

namespace homefin {

// Which drive an operation uses: the program drive or the data drive of the block.
enum class DriveIndex { Program = 1, Data = 2 };

// The error handler: the box, then the error flag and number. Returns false for a failure.
bool trap(ProgramContext& context, int status);

// The error box for an error number (shown only under the conditions the routine checks).
void errorBox(ProgramContext& context, int errorNumber);

namespace disk {

char driveLetter(const ProgramContext& context, DriveIndex drive);

bool open(ProgramContext& context, int channel, DriveIndex drive, const std::string& name,
          OpenMode mode, int recordLength = 0);
bool openPrinter(ProgramContext& context, int channel);
bool close(ProgramContext& context, int channel);
void closeAll(ProgramContext& context);
// The highest channel not in use, or 0.
int freeChannel(const ProgramContext& context);

bool readRecord(ProgramContext& context, int channel, std::int64_t recordNumber,
                std::string& record, char padding = ' ');
// The same into storage the caller keeps (Drives::readRecordInPlace).
bool readRecordInPlace(ProgramContext& context, int channel, std::int64_t recordNumber,
                       std::string& record, char padding = ' ');
bool writeRecord(ProgramContext& context, int channel, std::int64_t recordNumber,
                 const std::string& record);
bool recordCount(ProgramContext& context, int channel, std::int64_t& count);
// `count` consecutive records from `recordNumber` in one read; shorter where the file ends.
bool readBlock(ProgramContext& context, int channel, std::int64_t recordNumber,
               std::int64_t count, std::string& bytes);
// Whole records from `recordNumber` on in one write; what lies behind them stays.
bool writeBlock(ProgramContext& context, int channel, std::int64_t recordNumber,
                std::string_view bytes);
bool readItem(ProgramContext& context, int channel, std::string& item);
bool readLine(ProgramContext& context, int channel, std::string& line);
bool writeQuoted(ProgramContext& context, int channel, const std::string& text);
bool print(ProgramContext& context, int channel, const std::string& text, bool newline = true);
bool commit(ProgramContext& context, int channel);

// Replaces a file whole with `bytes` on `channel`: they go to a new file that takes the old
// one's place only once all of them are durable, so a failure or a kill at any point leaves the
// old file or the new one, never a mix. False after a trapped error (the old file is kept).
bool replaceFile(ProgramContext& context, int channel, DriveIndex drive, const std::string& name,
                 std::string_view bytes);

bool exists(ProgramContext& context, DriveIndex drive, const std::string& name);
bool remove(ProgramContext& context, DriveIndex drive, const std::string& name);
bool rename(ProgramContext& context, DriveIndex drive, const std::string& from,
            const std::string& to);
// `from` takes the place of `to` in one step (Drives::replace).
bool replace(ProgramContext& context, DriveIndex drive, const std::string& from,
             const std::string& to);
bool list(ProgramContext& context, char drive, std::vector<std::string>& names);

// Checks that a program file can be started from the program drive (the start itself is the
// caller's hand-over).
bool probeProgram(ProgramContext& context, const std::string& name);

// The calculator's arithmetic in single precision: overflow, division by zero and an invalid
// power become trapped errors.
enum class Arithmetic { Add, Subtract, Multiply, Divide, Power };
bool arithmetic(ProgramContext& context, Arithmetic operation, float a, float b, float& result);

}  // namespace disk
}  // namespace homefin
