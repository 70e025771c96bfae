#pragma once
// The files of a new data disk of either kind, byte for byte, and their creation in a
// directory. The start-up program lays both kinds side by side on a fresh data drive; the disk
// initialisation lays one kind on a drive the user names.

#include <filesystem>
#include <string>
#include <vector>

#include "formats/data_files.h"

namespace homefin {

enum class DataDiskType { Transaction, AssetLiability, Budget };

struct DataDiskFile {
    std::string name;
    std::string bytes;
};

// The names of the files of a disk of that kind, in the order they are created.
const std::vector<std::string>& dataDiskFileNames(DataDiskType type);

// The files of a new disk: GENERAL.INF with 15 blank accounts, TRECORD.CNT of three zeros, an
// empty TRANSACT.DAT, MEMO.DAT of 11 blank lines and TRCAT.DAT holding `categoryList`; or
// ASSTLIAB.DAT, ARECORD.CNT, ALSSEARC.DAT and ALGENRL.INF with 40 blank groups; or the budget
// file of `budgetYear` without amounts and TRCAT.DAT holding `categoryList`.
std::vector<DataDiskFile> dataDiskFiles(DataDiskType type, const std::string& categoryList = {},
                                        int budgetYear = 0);

// The files of that kind the directory holds (for a budget disk, any year's budget file too), as the directory spells them (the file system
// does not distinguish case). `problem` is set when the directory cannot be read.
std::vector<std::string> dataDiskFilesPresent(const std::filesystem::path& directory,
                                              DataDiskType type, std::string& problem);

// Creates the files, owner-readable only; an existing file is never replaced. When one cannot
// be written (a full disk), the ones this call created are removed again, so that no half disk
// is left that would later be refused as initialised. Returns "" or the problem.
std::string createDataDiskFiles(const std::filesystem::path& directory,
                                const std::vector<DataDiskFile>& files);

}  // namespace homefin
