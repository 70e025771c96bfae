/*
 * Asks for a data disk on the message line and waits for a key. Two of the routines save the
 * prompt's surroundings, show the prompt, take a key and put the surroundings back; one drops the
 * key and the other returns it. The third repeats a caller's open function until it succeeds or
 * Esc is pressed, and leaves its last prompt on the lines.
 */
#include "common/disk_retry.h"

#include "common/key_wait.h"
#include "common/messages.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// The message line, help line, colour and cursor around a prompt.
struct PromptSurroundings {
    SavedMessageLine messageLine;
    std::uint8_t colour;
    CursorState cursor;
};

PromptSurroundings showDiskPrompt(ProgramContext& context, DataDiskKind kind,
                                  const std::string& helpText) {
    // Taken before the prompt and its help line overwrite what is saved here.
    PromptSurroundings saved{saveMessageLine(context), context.state.colour,
                             context.console.cursor()};
    context.state.errorFlag = 0;
    showMessage(context, dataDiskPromptText(context, kind));
    if (helpText.empty())
        clearHelpLine(context);
    else
        showHelpLine(context, helpText);
    return saved;
}

void putBack(ProgramContext& context, const PromptSurroundings& saved) {
    restoreMessageLine(context, saved.messageLine);
    showHelpLine(context, saved.messageLine.helpText);
    // Colour and cursor come last, so the two line updates above cannot disturb them.
    context.state.colour = saved.colour;
    context.console.cursor() = saved.cursor;
}

}  // namespace

std::string dataDiskPromptText(const ProgramContext& context, DataDiskKind kind) {
    return dataDiskPrompt(context.program, context.block.dataDriveLetter(), kind);
}

void diskRetryWait(ProgramContext& context, DataDiskKind kind) {
    PromptSurroundings saved = showDiskPrompt(context, kind, "");
    while (getKey(context).empty()) {
    }
    putBack(context, saved);
}

std::string diskRetryAsk(ProgramContext& context, DataDiskKind kind) {
    PromptSurroundings saved = showDiskPrompt(context, kind, help::kEscape);
    std::string answer = readKeyDirect(context);
    putBack(context, saved);
    return answer;
}

bool openDataFiles(ProgramContext& context, const std::function<bool()>& openFiles) {
    ProgramState& state = context.state;
    // Set while openFiles runs and back to 0 on both ways out, whatever it was before.
    state.quiet = 1;
    while (!openFiles()) {
        state.errorFlag = 0;
        showMessage(context, dataDiskPromptText(context));
        showHelpLine(context, help::kMenu);
        std::string answer;
        while ((answer = getKey(context)).empty()) {
        }
        if (answer == key::Esc) {
            state.quiet = 0;
            return false;
        }
    }
    state.quiet = 0;
    return true;
}

}  // namespace homefin
