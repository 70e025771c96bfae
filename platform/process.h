#pragma once
// Replacing the running program by another one: the hand-over transport. The hand-over block
// travels as text in the environment variable HOMEFIN_BLOCK, the machine settings in
// HOMEFIN_SETTINGS; a program started without them starts with the defaults.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace homefin {

class Drives;

inline constexpr const char* kBlockVariable = "HOMEFIN_BLOCK";
inline constexpr const char* kSettingsVariable = "HOMEFIN_SETTINGS";

// Checks that a program file exists on a drive (case-insensitive) and can be started; gives its
// path. Returns 0, FileNotFound, DiskNotReady, BadFileName or PermissionDenied.
int probeProgram(Drives& drives, char drive, const std::string& name, std::filesystem::path& path);

// Replaces this process by `program`, with the given variables set (an empty value removes the
// variable). Returns only when that fails, with an error number.
int replaceProcess(const std::filesystem::path& program,
                   const std::vector<std::pair<std::string, std::string>>& variables);

}  // namespace homefin
