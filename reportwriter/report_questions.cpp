/*
 * Puts questions and prompts in the message area and turns key presses into answers the dialogue
 * can use. The asking functions loop until they have an acceptable answer or a key that leaves, so
 * a caller sees either a usable value or the result for leaving: an empty string, false or
 * nullopt. The two disk prompts loop on what the drive holds, not on which key was pressed, and
 * also stop once the program is terminating.
 */
#include "reportwriter/report_questions.h"

#include <algorithm>

#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/tones.h"
#include "common/widgets/field_editor.h"
#include "platform/drives.h"
#include "platform/keys.h"

namespace homefin::report {

std::string askLetter(ProgramContext& context, const std::string& question,
                      const std::string& answers, const std::string& helpText) {
    showMessage(context, question);
    showHelpLine(context, helpText);
    for (;;) {
        const std::string answer = getAnswerKey(context);
        if (leavesBack(answer)) return "";
        // Only a one-character answer is looked up, so a longer key text cannot match by its first
        // letter.
        if (answer.size() == 1 && answers.find(answer[0]) != std::string::npos) return answer;
    }
}

bool showAndWait(ProgramContext& context, const std::string& message) {
    showMessage(context, message);
    return !leavesBack(getAnswerKey(context));
}

bool validBareName(const std::string& name) {
    std::string bare = name;
    while (!bare.empty() && bare.back() == ' ') bare.pop_back();
    // The dot is refused here, so X.RPT fails whatever the drive's own name check says about
    // extensions.
    return bare.find('.') == std::string::npos && Drives::validName(bare);
}

std::optional<std::string> askFileName(ProgramContext& context, const std::string& question) {
    for (;;) {
        LineAnswer answer = askLine(context, question, 8);
        if (leavesBack(answer.key)) return std::nullopt;
        // Trailing blanks go before the tests, so the returned name can take an extension
        // directly.
        std::string name = answer.text;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (name.empty()) continue;
        if (!validBareName(name)) {
            errorTone(context);
            continue;
        }
        return name;
    }
}

bool askOverwrite(ProgramContext& context) {
    // Esc gives an empty string, which is not Y, so leaving counts as a refusal to overwrite.
    return askLetter(context, "THIS FILE ALREADY EXISTS. DO YOU WANT TO OVERWRITE IT?(Y/N)", "YN",
                     help::kEscape) == "Y";
}

std::string insertDiskText(const std::string& diskName, char drive) {
    return "INSERT YOUR " + diskName + " DATA DISK IN DRIVE " + driveText(drive);
}

void askDataDiskBack(ProgramContext& context, const HostSettings& host) {
    const char drive = context.block.dataDriveLetter();
    // exists returns 0 when the file is there. The drive is looked at again after each key, so
    // pressing Enter without changing the disk only repeats the prompt.
    while (!context.state.terminating && context.drives.exists(drive, host.dataFile) != 0) {
        showMessage(context, insertDiskText(host.dataDiskName, drive) + " AND PRESS THE ENTER KEY");
        getAnswerKey(context);
    }
}

void askProgramDiskBack(ProgramContext& context) {
    const char drive = context.block.programDriveLetter();
    while (!context.state.terminating &&
           context.drives.exists(drive, programFileName(context.program)) != 0) {
        showMessage(context, programDiskReturnPrompt(context.program, drive));
        getAnswerKey(context);
    }
}

}  // namespace homefin::report
