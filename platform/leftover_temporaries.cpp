#include "platform/leftover_temporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "platform/kill_points.h"

namespace homefin {
namespace {

constexpr std::size_t kUniqueLength = 6;  // the XXXXXX mkostemp fills in

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool isLeftoverTemporary(std::string_view entry, std::string_view name) {
    if (name.empty() || entry.size() != name.size() + 2 + kUniqueLength) return false;
    if (entry.front() != '.' || entry[name.size() + 1] != '.') return false;
    if (!sameLetters(entry.substr(1, name.size()), name)) return false;
    for (char c : entry.substr(name.size() + 2))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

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
        if (::lstat(entries->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        beforeFileChange("remove", entries->path());
        ::unlink(entries->path().c_str());
    }
}

}  // namespace homefin
