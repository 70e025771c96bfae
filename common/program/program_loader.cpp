/*
 * Asks for a program name, has the disk inserted, then checks the name and probes the drive. Each
 * failed round returns to the question, and Esc at any of the three waits leaves with nothing. The
 * style changes only the disk prompt, the early refusal of ":" and the tone.
 */
#include "common/program/program_loader.h"

#include "common/context/program_identity.h"
#include "common/disk/disk_access.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/tones.h"
#include "common/widgets/field_editor.h"
#include "platform/drives.h"
#include "platform/keys.h"

namespace homefin {
namespace {

constexpr int kAnswerLength = 12;

bool isAllBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string diskPrompt(const ProgramContext& context, LoaderStyle style) {
    std::string disk = style == LoaderStyle::MainProgram ? "YOUR PROGRAM" : "YOUR PROGRAM DISK";
    return "INSERT " + disk + " IN DRIVE " + driveText(context.block.programDriveLetter()) +
           " AND PRESS THE ENTER KEY";
}

}  // namespace

std::string startableProgramName(const std::string& answer) {
    std::size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // For "  other.exe " the first non-blank is at 2 and the last at 10, so 9 characters are kept.
    std::string name = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
    // Only a program of the program drive itself: no other drive, no directory.
    if (name.find_first_of(":/\\") != std::string::npos || !Drives::validName(name)) return "";
    return name;
}

std::optional<NextProgram> loadProgram(ProgramContext& context, LoaderStyle style) {
    for (;;) {
        showHelpLine(context, help::kMenu);
        LineAnswer answer = askLine(context, "WHAT IS THE NAME OF THE PROGRAM?", kAnswerLength);
        if (leavesBack(answer.key)) return std::nullopt;
        if (isAllBlank(answer.text)) continue;
        // The main program refuses ":" before the disk prompt; a module menu goes on to the prompt
        // and refuses the name afterwards in startableProgramName.
        if (style == LoaderStyle::MainProgram && answer.text.find(':') != std::string::npos)
            continue;
        showMessage(context, diskPrompt(context, style));
        if (leavesBack(getAnswerKey(context))) return std::nullopt;
        std::string name = startableProgramName(answer.text);
        // An empty name skips the probe, so a refused path gets the same message as a missing
        // program.
        if (!name.empty() && disk::probeProgram(context, name)) return NextProgram::run(name);
        context.state.errorFlag = 0;
        if (style == LoaderStyle::MainProgram) errorTone(context, 10);
        showMessage(context, "PROGRAM NOT FOUND - PRESS ANY KEY TO CONTINUE");
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) return std::nullopt;
    }
}

}  // namespace homefin
