#include "common/program/program_main.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/accessories/hot_keys.h"
#include "common/context/default_block.h"
#include "common/screen/key_wait.h"
#include "platform/drives.h"
#include "platform/memory_console.h"
#include "platform/process.h"
#include "platform/session_lock.h"
#include "platform/signal_handling.h"
#include "platform/terminal_console.h"

namespace homefin {
namespace {

constexpr const char* kHeadlessVariable = "HOMEFIN_HEADLESS_KEYS";

// Settings from the program before, or from the settings file for a program started alone.
bool readSettings(Settings& settings, bool& startedAlone) {
    const char* passed = std::getenv(kSettingsVariable);
    startedAlone = !(passed && deserializeSettings(passed, settings));
    if (!startedAlone) return true;
    std::string problem = loadSettings(settings);
    if (!problem.empty()) {
        std::fprintf(stderr, "homefin: %s\n", problem.c_str());
        return false;
    }
    return true;
}

HandoverBlock readBlock(const Settings& settings) {
    HandoverBlock block = defaultBlock(settings);
    if (const char* passed = std::getenv(kBlockVariable)) deserializeBlock(passed, block);
    return block;
}

// The status of a program that ended because it was asked to: 128 + the signal, as if the
// signal had ended it (a key script's {Terminate} counts as SIGTERM).
int endedOnRequest() {
    const int signal = terminationRequested();
    return 128 + (signal != 0 ? signal : SIGTERM);
}

}  // namespace

int programMain(ProgramId program, ProgramFunction run) {
    // First of all: from here on a closed window or SIGTERM is only recorded, and the program
    // leaves in its own time.
    installSignalHandlers();
    // The shell's terminal state travels only with a hand-over block; without one it is a
    // leftover of another session.
    if (std::getenv(kBlockVariable) == nullptr) unsetenv(kShellTtyVariable);
    Settings settings;
    bool startedAlone = false;
    if (!readSettings(settings, startedAlone)) return 2;
    if (startedAlone) {
        auto data = settings.drives.find(settings.dataDrive);
        std::error_code unreadable;
        if (data != settings.drives.end() &&
            std::filesystem::is_directory(data->second, unreadable)) {
            int lock = -1;
            std::string problem = takeSessionLock(data->second, lock);
            if (!problem.empty()) {
                std::fprintf(stderr, "homefin: %s\n", problem.c_str());
                return 3;
            }
            setenv(kLockVariable, std::to_string(lock).c_str(), 1);
        }
    }
    HandoverBlock block = readBlock(settings);
    Drives drives;
    applySettings(settings, drives);

    NextProgram next;
    std::filesystem::path path;
    {
        const char* headlessKeys = std::getenv(kHeadlessVariable);
        std::unique_ptr<Console> console;
        MemoryConsole* headless = nullptr;
        if (headlessKeys) {
            // "keys:" comes first so that an empty script still means headless.
            std::string script = headlessKeys;
            if (script.rfind("keys:", 0) == 0) script.erase(0, 5);
            auto memory = std::make_unique<MemoryConsole>();
            try {
                memory->type(script);
            } catch (const std::exception& mistake) {
                std::fprintf(stderr, "homefin: %s: %s\n", kHeadlessVariable, mistake.what());
                return 2;
            }
            headless = memory.get();
            console = std::move(memory);
        } else {
            try {
                console = std::make_unique<TerminalConsole>(
                    TerminalOptions{settings.sound, false, settings.keepTypeAhead});
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "homefin: %s\n", failure.what());
                return 2;
            }
        }
        bool terminating = false;
        try {
            ProgramContext context{program, *console, drives, block, settings};
            context.hotKeys = standardHotKeys();
            next = run(context);
            terminating = context.state.terminating;
        } catch (const KeyScriptEnded&) {
            return 0;
        } catch (const TerminationNotServed&) {
            drives.closeAll();
            return endedOnRequest();
        } catch (const std::exception& failure) {
            console.reset();
            std::fprintf(stderr, "homefin: %s stopped: %s\n", programFileName(program).c_str(),
                         failure.what());
            return 1;
        }
        drives.closeAll();
        if (terminating || terminationRequested() != 0) return endedOnRequest();
        if (next.kind == NextProgram::Kind::End) return 0;
        int status = probeProgram(drives, block.programDriveLetter(), next.program, path);
        if (status == 0 && next.kind == NextProgram::Kind::HandOver) {
            std::vector<std::pair<std::string, std::string>> variables = {
                {kBlockVariable, serializeBlock(block)},
                {kSettingsVariable, serializeSettings(settings)}};
            if (headless)
                variables.push_back({kHeadlessVariable, "keys:" + headless->remainingScript()});
            else
                static_cast<TerminalConsole&>(*console).prepareHandOver();
            // A request that came after the last look: the next program is not started.
            if (terminationRequested() != 0) return endedOnRequest();
            status = replaceProcess(path, variables);
        }
        if (status != 0) {
            console.reset();
            std::fprintf(stderr, "homefin: %s cannot be started (error %d).\n",
                         next.program.c_str(), status);
            return 1;
        }
    }
    // A program named by the user leaves the session: it gets the terminal as the shell had it,
    // no hand-over block, and not the session's lock (one of our own programs takes it anew).
    releaseSessionLockAtExec();
    resetSignalsForOtherPrograms();
    int status = replaceProcess(path, {{kBlockVariable, ""},
                                       {kSettingsVariable, ""},
                                       {kLockVariable, ""},
                                       {kShellTtyVariable, ""}});
    std::fprintf(stderr, "homefin: %s cannot be started (error %d).\n", next.program.c_str(),
                 status);
    return 1;
}

}  // namespace homefin
