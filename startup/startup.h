#pragma once
// The start-up program: reads the settings, takes the session lock, backs up the data drive,
// lays the program drive, creates a fresh data disk where there is none, fills the hand-over
// block and hands over to FINHUB.PRG.

#include <filesystem>
#include <string>

#include "common/context/handover_block.h"
#include "platform/settings.h"

namespace homefin {

struct StartupPlan {
    Settings settings;
    HandoverBlock block;
    std::filesystem::path firstProgram;  // FINHUB.PRG on the program drive
    int lockDescriptor = -1;
    std::string backupProblem;  // why no backup of the data drive was made, if one failed
};

// Everything before the hand-over. Returns "" or one plain line for the user.
std::string prepareStartup(const std::filesystem::path& installDirectory, StartupPlan& plan);

// main() of the start-up program.
int startupMain(const std::filesystem::path& installDirectory);

}  // namespace homefin
