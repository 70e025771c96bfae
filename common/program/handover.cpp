/*
 * Checks that the next program can be started from the program drive and, when it cannot, prompts
 * for a disk before trying again. Both start loops keep one order: function keys off, the stand-by
 * message, the probe, and only after a failure the error flag cleared, the keys on again and the
 * prompt. The routines do not start the program themselves: they return a result for the caller to
 * act on. The menu position travels in the context's block, so it must be right before success is
 * returned.
 */
#include "common/program/handover.h"

#include <cctype>

#include "common/disk/disk_access.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// The trait changes the wording only: the loops below that show this text try again after any key
// leavesBack does not accept, Enter or not.
std::string programDiskPrompt(const ProgramContext& context, int diskNumber) {
    std::string drive = driveText(context.block.programDriveLetter());
    std::string number = std::to_string(diskNumber);
    if (hasTrait(context.program, kProgramDiskPromptInto))
        return "INSERT PROGRAM DISK " + number + " INTO DRIVE " + drive +
               " AND PRESS THE ENTER KEY";
    return "INSERT PROGRAM DISK " + number + " IN DRIVE " + drive +
           " AND PRESS ANY KEY TO CONTINUE";
}

}  // namespace

std::string startRetryMessage(const ProgramContext& context, const std::string& name,
                              const std::string& diskPrompt) {
    // Relies on errorNumber still being that of the failed probe; the loops below clear only
    // errorFlag before they call this. For the name "abc.exe" the text begins "ABC.EXE IS NOT
    // PART".
    if (context.state.errorNumber != error::FileNotFound) return diskPrompt;
    std::string shown = name;
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown + " IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN";
}

void clearFunctionKeys(ProgramContext& context) {
    context.state.functionKeysOn = false;
    // Keys typed before the attempt are dropped, so they cannot answer the prompt that follows a
    // failed start.
    context.console.discardTypeAhead();
}

void setFunctionKeys(ProgramContext& context) {
    context.state.functionKeysOn = true;
}

bool handOverFromMenu(ProgramContext& context, const std::string& name, int diskNumber) {
    if (context.state.terminating) return false;
    for (;;) {
        clearFunctionKeys(context);
        standBy(context);
        if (disk::probeProgram(context, name)) return true;
        context.state.errorFlag = 0;
        setFunctionKeys(context);
        showMessage(context,
                    startRetryMessage(context, name, programDiskPrompt(context, diskNumber)));
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) {
            context.block.menuPositionKept = 1;
            return false;
        }
    }
}

NextProgram returnToMenu(ProgramContext& context) {
    // Asked to end from outside: what had to be written is written, and no program follows.
    if (context.state.terminating) return NextProgram::end();
    std::string menu = menuProgramOf(context.program);
    for (;;) {
        panelColour(context);
        clearFunctionKeys(context);
        standBy(context);
        if (disk::probeProgram(context, menu)) return NextProgram::handOver(menu);
        context.state.errorFlag = 0;
        setFunctionKeys(context);
        showMessage(context,
                    startRetryMessage(context, menu,
                                      programDiskReturnPrompt(context.program,
                                                              context.block.programDriveLetter())));
        getAnswerKey(context);
    }
}

NextProgram sayAndReturnToMenu(ProgramContext& context, const std::string& message) {
    showMessage(context, message);
    showHelpLine(context, help::kMenu);
    getAnswerKey(context);
    return returnToMenu(context);
}

bool returnToMainProgram(ProgramContext& context) {
    // The new position is set before the attempt, because after a true result the caller hands
    // over with the block as it stands. The old one is kept for the way back; menuPositionKept is
    // not saved, since giving up at the prompt sets it to 1.
    std::int16_t menu = context.block.handoverMenu, item = context.block.handoverItem;
    context.block.handoverMenu = 2;
    context.block.handoverItem = 1;
    context.block.menuPositionKept = 0;
    if (handOverFromMenu(context, programFileName(ProgramId::Finhub), 2)) return true;
    context.block.handoverMenu = menu;
    context.block.handoverItem = item;
    return false;
}

bool returnToSystem(ProgramContext& context) {
    showMessage(context, "DO YOU WANT TO RETURN TO OPERATING SYSTEM?(Y/N)");
    showHelpLine(context, help::kMenu);
    std::string answer = getAnswerKey(context);
    if (answer == "N" || leavesBack(answer)) return false;
    for (;;) {
        // Opening the file only shows that it can be reached on the program drive; nothing is
        // read, and channel 1 is free again at once.
        if (disk::open(context, 1, DriveIndex::Program, "HF1.EXE", OpenMode::Input)) {
            disk::close(context, 1);
            normalColour(context);
            return true;
        }
        context.state.errorFlag = 0;
        showMessage(context, programDiskPrompt(context, 1));
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) return false;
    }
}

}  // namespace homefin
