#pragma once
// The start-up program: reads the settings, creates a missing program drive and a fresh data
// disk, takes the session lock, fills the hand-over block and hands over to FINHUB.PRG.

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
};

// Everything before the hand-over. Returns "" or one plain line for the user.
std::string prepareStartup(const std::filesystem::path& installDirectory, StartupPlan& plan);

// main() of the start-up program.
int startupMain(const std::filesystem::path& installDirectory);

}  // namespace homefin
