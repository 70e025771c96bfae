#pragma once
// What one running program works with: its console, its drives, the hand-over block, the
// machine settings, and the shared variables the routines of the library read and set (error
// flag, field position, message and help texts, the hot-key marks). One per program run; the
// block alone survives a hand-over.

#include <cstdint>
#include <string>

#include "common/context/handover_block.h"
#include "common/context/program_identity.h"
#include "platform/console.h"
#include "platform/drives.h"
#include "platform/settings.h"

namespace homefin {

struct ProgramState {
    // Disk access.
    int errorFlag = 0;
    int errorNumber = 0;
    int quiet = 0;
    bool errorBoxArmed = true;  // FINHUB arms its box only with the first known error
    bool printingScreen = false;

    // Field editor.
    int fieldRow = 1;
    int fieldColumn = 1;
    int formFieldNumber = 0;
    bool cursorVisibleFlag = false;

    // Message and help line texts, kept so that pop-ups can put them back.
    std::string message;
    std::string helpText;

    // The colour selected for text output (background x 16 + foreground).
    std::uint8_t colour = 7;
    int displayType = 0;  // 3 = monochrome adapter
    bool functionKeysOn = true;

    bool calculatorRunning = false;
    bool memoPadRunning = false;

    // Work programs: the display date MM/DD/YY.
    std::string displayDate;

    // The program was asked to end from outside (the window closed, SIGTERM): every key wait
    // returns key::Terminate from then on, and no hand-over follows.
    bool terminating = false;
    int terminateKeysGiven = 0;

    // A lost record count was taken from the file, and the user has been told.
    bool recordCountRebuiltTold = false;
};

struct ProgramContext;

// The hot keys of every key wait: F9 print screen, F7 calculator, F8 memo pad. The key wait
// knows them only through this table, which the program frame fills (standardHotKeys); a key
// whose entry is empty is delivered like any other key.
struct HotKeys {
    void (*printScreen)(ProgramContext&) = nullptr;
    void (*calculator)(ProgramContext&) = nullptr;
    void (*memoPad)(ProgramContext&) = nullptr;
};

struct ProgramContext {
    ProgramId program;
    Console& console;
    Drives& drives;
    HandoverBlock& block;
    const Settings& settings;
    ProgramState state{};
    HotKeys hotKeys{};
};

}  // namespace homefin
