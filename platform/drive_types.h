#pragma once
// The open modes of the drives' channels and the faults a test injects into a drive.

#include <cstdint>
#include <optional>

namespace homefin {

enum class OpenMode { Input, Output, Append, Random };

// Faults a test injects into one drive.
struct DriveFaults {
    bool notReady = false;        // every open and whole-file operation fails with DiskNotReady
    bool writeProtected = false;  // opens for writing, writes, deletes and renames fail (70)
    std::optional<std::int64_t> fullAfterBytes;  // writes beyond this many bytes fail (61)
    bool failReads = false;       // every read fails with DeviceIo
};
// An open for writing is Output, Append, or a Random open that would create the file (a random
// file on a write-protected disk can still be read). fullAfterBytes counts the bytes written on
// the drive since setFaults; a write that would go beyond it writes nothing at all.

}  // namespace homefin
