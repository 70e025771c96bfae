#pragma once
// A program context on a memory console and temporary drives, with the block the start-up
// program would fill, for testing the library routines and the programs with key scripts.

#include <string>

#include "common/default_block.h"
#include "common/program_context.h"
#include "platform/memory_console.h"
#include "tests/support/temp_drives.h"

namespace homefin::testing {

struct ProgramFixture {
    explicit ProgramFixture(ProgramId program = ProgramId::Regadd)
        : settings(defaultSettings(drives.root())),
          block(defaultBlock(fixedDate(settings))),
          context{program, console, drives.drives(), block, settings} {}

    static Settings fixedDate(Settings& settings) {
        settings.date = "07-04-26";
        return settings;
    }
    // Installs empty program files (executable) on drive A, so hand-overs to them can start.
    void installPrograms(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            drives.write('A', name, "");
            std::filesystem::permissions(drives.directory('A') / name,
                                         std::filesystem::perms::owner_all);
        }
    }

    MemoryConsole console;
    TempDrives drives;
    Settings settings;
    HandoverBlock block;
    ProgramContext context;
};

}  // namespace homefin::testing
