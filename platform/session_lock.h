#pragma once
// One session at a time on a data drive: the start-up program takes an exclusive lock on a
// hidden file in the data drive's directory and keeps it across the hand-overs (the descriptor
// is inherited by every program that replaces it). The lock ends with the last program.

#include <filesystem>
#include <string>

namespace homefin {

// The variable that tells the programs of a session which descriptor holds the lock.
inline constexpr const char* kLockVariable = "HOMEFIN_LOCK_FD";

// Takes the lock and gives its descriptor; returns "" or a plain sentence for the user (the
// data is in use, or the directory cannot be used).
std::string takeSessionLock(const std::filesystem::path& dataDirectory, int& descriptor);

// Lets the lock go with this process instead of passing it on: for starting a program that is
// not a hand-over within the session.
void releaseSessionLockAtExec();

}  // namespace homefin
