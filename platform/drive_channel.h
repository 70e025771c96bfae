#pragma once
// The state behind the drives and channels of Drives, shared by drives.cpp and
// drive_devices.cpp (the printer device channels). Not for use outside platform/.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/drive_types.h"
#include "platform/printer_job.h"

namespace homefin {

struct DriveState {
    std::optional<std::filesystem::path> directory;
    DriveFaults faults;
    std::int64_t written = 0;  // bytes written since the faults were set (for fullAfterBytes)
};

struct ChannelState {
    OpenMode mode = OpenMode::Input;
    DriveState* drive = nullptr;  // nullptr for a device
    int fd = -1;
    bool readOnly = false;       // a random file the file system lets us read only
    bool newEntry = false;       // the open created the directory entry: commit syncs the directory
    std::filesystem::path path;  // the file (for Output: the one replaced on close)
    std::filesystem::path temporary;  // Output: where the new text is written
    std::int64_t recordLength = 0;
    std::string text;  // Input: the whole file
    std::size_t position = 0;
    int failure = 0;                  // Output: the first failed write; the old file is then kept
    std::unique_ptr<PrinterJob> job;  // a printer device
};

}  // namespace homefin
