#pragma once
// Laying the installed programs onto the program drive: a link to each program file beside
// the start-up program, the files the programs read from their program disk, and the marker
// files that tell which program disk is in the drive.

#include <filesystem>
#include <string>

namespace homefin {

// `installDirectory` holds the program files (*.PRG) and a folder "files" with the shipped
// program-disk files. Returns "" or a plain sentence about what failed.
std::string installProgramDrive(const std::filesystem::path& installDirectory,
                                const std::filesystem::path& programDrive);

}  // namespace homefin
