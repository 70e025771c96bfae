#include "common/context/program_identity.h"
#include "common/disk/disk_access.h"
#include "common/program/handover.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/keys.h"
#include "programs/finhub/finhub.h"

namespace homefin::finhub {
namespace {

// After a failed attempt: "INSERT PROGRAM DISK n IN DRIVE x AND PRESS THE ENTER KEY", or for
// a program file that the program drive does not hold, that it is not installed. False when
// the user gives up with Esc.
bool askForProgramDisk(ProgramContext& context, int disk, const std::string& program = {}) {
    context.state.errorFlag = 0;
    showHelpLine(context, help::kMenu);
    const std::string prompt = "INSERT PROGRAM DISK " + std::to_string(disk) + " IN DRIVE " +
                               driveText(context.block.programDriveLetter()) +
                               " AND PRESS THE ENTER KEY";
    showMessage(context, program.empty() ? prompt : startRetryMessage(context, program, prompt));
    if (!leavesBack(finhubKey(context))) return true;
    clearMessage(context);
    return false;
}

// Opens a file of the program drive for reading and closes it again: is that disk in?
bool programDiskHas(ProgramContext& context, const std::string& name) {
    int channel = disk::freeChannel(context);
    if (!disk::open(context, channel, DriveIndex::Program, name, OpenMode::Input)) return false;
    disk::closeAll(context);
    return true;
}

}  // namespace

std::optional<NextProgram> startProgramFile(ProgramContext& context, const ProgramStart& start) {
    for (bool failed = false;; failed = true) {
        if (failed && !askForProgramDisk(context, start.disk, start.name)) {
            if (start.menuTwoOnEsc) context.block.handoverMenu = 2;
            return std::nullopt;
        }
        if (start.probeFirst && !programDiskHas(context, start.name)) continue;
        // Every attempt passes the position the program is started with, also after a failure
        // changed it.
        context.block.handoverMenu = start.menu;
        clearFunctionKeys(context);
        showCursor(context, false);
        showMessage(context, kStandByMessage);
        if (disk::probeProgram(context, start.name)) return NextProgram::handOver(start.name);
        if (start.menuTwoOnFailure) context.block.handoverMenu = 2;
        setFunctionKeys(context);
    }
}

std::optional<NextProgram> budgeting(ProgramContext& context) {
    showHelpLine(context, help::kMenu);
    showMessage(context, " DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)");
    for (;;) {
        std::string answer = finhubUpperKey(context);
        if (leavesBack(answer)) return std::nullopt;
        if (answer == "Y")
            return startProgramFile(context,
                                    {.name = "bt.prg", .disk = 1, .menu = 2, .menuTwoOnEsc = true});
        if (answer == "N")
            return startProgramFile(context,
                                    {.name = "bu.prg", .disk = 1, .menu = 1, .menuTwoOnEsc = true});
    }
}

bool returnToOperatingSystem(ProgramContext& context) {
    showHelpLine(context, help::kMenu);
    showMessage(context, "DO YOU WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)");
    if (finhubUpperKey(context) != "Y") {
        clearMessage(context);
        return false;
    }
    for (bool failed = false;; failed = true) {
        if (failed && !askForProgramDisk(context, 1)) return false;
        if (programDiskHas(context, "xc.prg")) {
            normalColour(context);
            return true;
        }
    }
}

}  // namespace homefin::finhub
