/*
 * Walks one drive's directory and unlinks each regular file whose name counts as a leftover of one
 * of the given names. A drive without a directory, or an error during the walk, ends the work
 * without a report.
 */
#include "platform/leftover_temporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/kill_points.h"

namespace homefin {

void removeLeftoverTemporaries(const Drives& drives, char drive,
                               std::initializer_list<std::string_view> names) {
    const std::optional<std::filesystem::path> directory = drives.directory(drive);
    if (!directory) return;
    std::error_code failure;
    std::filesystem::directory_iterator entries(*directory, failure);
    for (auto end = std::filesystem::directory_iterator(); !failure && entries != end;
         entries.increment(failure)) {
        const std::string entry = entries->path().filename().string();
        bool ours = false;
        for (std::string_view name : names) ours = ours || isLeftoverTemporary(entry, name);
        if (!ours) continue;
        struct stat info {};
        // lstat examines the entry itself, so a symbolic link fails the regular-file test even
        // when its target is a regular file.
        if (::lstat(entries->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        beforeFileChange("remove", entries->path());
        ::unlink(entries->path().c_str());
    }
}

}  // namespace homefin
