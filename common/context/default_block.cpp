#include "common/context/default_block.h"

#include "platform/error_numbers.h"

namespace homefin {
namespace {

struct Label {
    int index;
    const char* text;
    int row;
    int column;
};

// The keypad inside the calculator window (rows 6 to 18, columns 16 to 30 of the screen);
// rows and columns are relative to the window's top-left corner (row 5, column 15). The
// display takes row 6, that is relative row 1.
constexpr Label kLabels[] = {
    {13, "<Esc> EXIT", 2, 4}, {12, " C ", 5, 1},  {11, " E ", 5, 5},  {14, " M ", 5, 9},
    {15, " R ", 5, 13},       {8, " 7 ", 7, 1},   {9, " 8 ", 7, 5},   {10, " 9 ", 7, 9},
    {17, " / ", 7, 13},       {5, " 4 ", 9, 1},   {6, " 5 ", 9, 5},   {7, " 6 ", 9, 9},
    {18, " * ", 9, 13},       {2, " 1 ", 11, 1},  {3, " 2 ", 11, 5},  {4, " 3 ", 11, 9},
    {20, " - ", 11, 13},      {1, " 0 ", 13, 1},  {22, " . ", 13, 5}, {23, ":\xF1 ", 13, 9},
    {19, " + ", 13, 13},      {16, " ^ ", 3, 13}, {21, " = ", 3, 1},
};

struct ErrorEntry {
    int number;
    const char* text;
};

// Each text is the 29-character inner width of the error box. Overflow and division by zero
// are left out: the calculator shows its own "* E R R O R *".
constexpr ErrorEntry kErrors[] = {
    {error::DiskNotReady, "      DISK DRIVE NOT READY   "},
    {error::DiskFull, "          DISK FULL          "},
    {error::PermissionDenied, "   DISK IS WRITE-PROTECTED   "},
    {error::DeviceIo, "      DEVICE I/O ERROR       "},
    {error::DeviceFault, " DEVICE FAULT - CHECK PRINTER"},
    {error::DeviceTimeout, "DEVICE TIMEOUT - CHECK DEVICE"},
    {error::BadFileName, "        BAD FILE NAME        "},
    {error::TooManyFiles, "       TOO MANY FILES        "},
    {error::PathFileAccess, "   PATH/FILE ACCESS ERROR    "},
    {error::PathNotFound, "       PATH NOT FOUND        "},
    {error::InputPastEnd, "   INPUT PAST END OF FILE    "},
    {error::BadRecordNumber, "      BAD RECORD NUMBER      "},
    {error::BadFileNumber, "       BAD FILE NUMBER       "},
    {error::BadFileMode, "        BAD FILE MODE        "},
    {error::FileAlreadyOpen, "      FILE ALREADY OPEN      "},
    {error::FileAlreadyExists, "     FILE ALREADY EXISTS     "},
};

}  // namespace

HandoverBlock defaultBlock(const Settings& settings) {
    HandoverBlock block;
    block.monochrome = settings.monochrome ? 1 : 0;
    block.handoverText[searchScope] = "A";
    block.handoverText[programDrive] = std::string(1, settings.programDrive);
    block.handoverText[dataDrive] = std::string(1, settings.dataDrive);
    block.handoverText[handoverDate] = todayMMDDYY(settings);
    block.handoverText[printerDevice] = settings.printerDevice;
    for (const Label& label : kLabels) {
        block.calcKeyLabel[label.index] = label.text;
        block.calcKeyRow[label.index] = static_cast<std::int16_t>(label.row);
        block.calcKeyCol[label.index] = static_cast<std::int16_t>(label.column);
    }
    block.calcDisplay = std::string(12, ' ') + "0";
    block.calcMemory = std::string(12, ' ') + "0";
    int k = 1;
    for (const ErrorEntry& entry : kErrors) {
        if (k > 17) break;
        block.errorCode[k] = static_cast<std::int16_t>(entry.number);
        block.errorText[k] = entry.text;
        ++k;
    }
    block.errorFooter = "  PRESS ANY KEY TO CONTINUE  ";
    return block;
}

}  // namespace homefin
