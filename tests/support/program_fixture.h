#pragma once
// A program context on a memory console and temporary drives, with the block the start-up
// program would fill, for testing the library routines and the programs with key scripts.

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

#include "common/accessories/hot_keys.h"
#include "common/context/default_block.h"
#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "tests/support/temp_drives.h"

namespace homefin::testing {

// A memory console that lets a test change the drives just before a given key is read (the
// user inserts a disk at a prompt).
struct BeforeKeyConsole : MemoryConsole {
    std::map<int, std::function<void()>> beforeKey;  // by the number of keys read so far
    int keysRead = 0;
    std::string readKey() override {
        if (auto hook = beforeKey.find(keysRead); hook != beforeKey.end()) hook->second();
        ++keysRead;
        return MemoryConsole::readKey();
    }
};

// `ConsoleType` is a memory console, or one derived from it that lets the test act between
// keys.
template <typename ConsoleType>
struct BasicProgramFixture {
    explicit BasicProgramFixture(ProgramId program = ProgramId::Regadd)
        : settings(defaultSettings(drives.root())),
          block(defaultBlock(fixedDate(settings))),
          context{program, console, drives.drives(), block, settings} {
        context.hotKeys = standardHotKeys();
    }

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
    // Runs `program` on `script` with a program state of its own, as a fresh start would. When
    // the keys run out first, the run ends as if the user had left it: the files are closed and
    // `scriptEnded` is set.
    NextProgram runFresh(ProgramFunction program, ProgramId id, const std::string& script) {
        console.type(script);
        ProgramContext fresh{id, console, drives.drives(), block, settings};
        fresh.hotKeys = standardHotKeys();
        scriptEnded = false;
        try {
            return program(fresh);
        } catch (const KeyScriptEnded&) {
            scriptEnded = true;
            drives.drives().closeAll();
            return NextProgram::end();
        }
    }

    // The block's printer as a file in the test's directory, and what has been printed to it.
    std::filesystem::path printerFile() const { return drives.root() / "printer.txt"; }
    void printToFile() {
        drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, printerFile(), ""});
    }
    std::string printed() const {
        std::ifstream in(printerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The 25 rows of the screen, each ended by a line feed.
    std::string screen() const {
        std::string text;
        for (int row = 1; row <= 25; ++row) text += console.text(row, 1, 80) + "\n";
        return text;
    }
    // Every file of the data drive with its bytes, to show that a run changed nothing.
    std::map<std::string, std::string> dataFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(drives.directory('B')))
            files[entry.path().filename().string()] = drives.read('B', entry.path().filename());
        return files;
    }

    ConsoleType console;
    TempDrives drives;
    Settings settings;
    HandoverBlock block;
    ProgramContext context;
    bool scriptEnded = false;
};

using ProgramFixture = BasicProgramFixture<MemoryConsole>;

}  // namespace homefin::testing
