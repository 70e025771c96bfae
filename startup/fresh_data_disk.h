#pragma once
// A fresh data disk, as the disk initialisation would leave it: both kinds of data files side
// by side on one drive, so that a new user can start at once.

#include <filesystem>
#include <string>
#include <vector>

namespace homefin {

// The names of the files of a fresh data disk.
const std::vector<std::string>& freshDataDiskFiles();

// When the directory holds none of the data files, creates them all (GENERAL.INF with 15 blank
// accounts, TRECORD.CNT of three zeros, an empty TRANSACT.DAT, MEMO.DAT of 11 blank lines, the
// category list TRCAT.DAT from `categoryTemplate`, and the asset/liability files). A directory
// that holds any of them is left exactly as it is: creating the missing ones beside an existing
// register could hide its records. Returns "" or a plain sentence about what failed.
std::string createFreshDataDisk(const std::filesystem::path& directory,
                                const std::filesystem::path& categoryTemplate);

}  // namespace homefin
