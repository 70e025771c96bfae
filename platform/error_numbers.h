#pragma once
// The error numbers every file, device and hand-over operation returns (0 = success). The
// numbering is the one the programs and the error table of the hand-over block know.

#include <span>
#include <string>
#include <string_view>

namespace homefin::error {

constexpr int None = 0;
constexpr int IllegalFunctionCall = 5;
constexpr int Overflow = 6;
constexpr int DivisionByZero = 11;
constexpr int DeviceTimeout = 24;
constexpr int DeviceFault = 25;
constexpr int BadFileNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIo = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int BadFileName = 64;
constexpr int TooManyFiles = 67;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;

// Maps an operating-system errno onto the numbers above.
int fromErrno(int osError);

// An error number in a message's words, a table for each kind of message.
struct Words {
    int number;
    const char* words;
};
// The start-up program on a program drive it cannot start FINHUB from.
inline constexpr Words kProgramDriveWords[] = {
    {FileNotFound, "file not found"},
    {DiskNotReady, "the drive is not ready"},
    {PermissionDenied, "permission denied"},
    {BadFileName, "bad file name"},
};
// The import on a file of the data drive it cannot read or write.
inline constexpr Words kDataDriveWords[] = {
    {DiskFull, "the disk is full"},
    {PermissionDenied, "the file is write-protected"},
    {DiskNotReady, "the data drive is not ready"},
    {PathFileAccess,
     "a file of the data drive is not a regular file (a directory, a pipe or a device)"},
};
// The words of `number` in `table`; another number is `otherwise` and the number.
std::string wordsOf(int number, std::span<const Words> table, std::string_view otherwise);

}  // namespace homefin::error
