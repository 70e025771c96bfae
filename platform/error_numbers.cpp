/*
 * Turns errno values into the program's own error numbers through a fixed switch, and those
 * numbers into message words through a table the caller picks. Neither function keeps state.
 */
#include "platform/error_numbers.h"

#include <cerrno>

namespace homefin::error {

int fromErrno(int osError) {
    switch (osError) {
        case 0: return None;
        case ENOENT: return FileNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return PermissionDenied;
        case ENODEV:
        case ENXIO:
        case ENOMEDIUM: return DiskNotReady;
        case ENOTDIR: return PathNotFound;
        case EMFILE:
        case ENFILE: return TooManyFiles;
        case ENAMETOOLONG:
        case EINVAL: return BadFileName;
        case EISDIR:
        case EBUSY:
        case ETXTBSY: return PathFileAccess;
        case ETIMEDOUT: return DeviceTimeout;
        case EPIPE: return DeviceFault;
        // An errno without its own case, such as EIO, still gives a nonzero number, so a failure
        // cannot pass for success.
        default: return DeviceIo;
    }
}

std::string wordsOf(int number, std::span<const Words> table, std::string_view otherwise) {
    for (const Words& entry : table)
        if (entry.number == number) return entry.words;
    // With `otherwise` as "error " and number 57 this gives "error 57"; the caller's text must
    // bring its own blank.
    return std::string(otherwise) + std::to_string(number);
}

}  // namespace homefin::error
