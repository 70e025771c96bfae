/*
 * Asks for the data disk after a failure, either once on behalf of a caller that repeats its own
 * work, or in a loop around the opening of files. The error flag is cleared before each wait,
 * because trap shows no box while it is set.
 */
#include "common/disk/disk_retry.h"

#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/keys.h"

namespace homefin {

std::string dataDiskPromptText(const ProgramContext& context, DataDiskKind kind) {
    return dataDiskPrompt(context.program, context.block.dataDriveLetter(), kind);
}

void diskRetryWait(ProgramContext& context, DataDiskKind kind) {
    context.state.errorFlag = 0;
    askOverMessageLine(context, dataDiskPromptText(context, kind), "", PromptKey::WithHotKeys);
}

std::string diskRetryAsk(ProgramContext& context, DataDiskKind kind) {
    context.state.errorFlag = 0;
    return askOverMessageLine(context, dataDiskPromptText(context, kind), help::kEscape,
                              PromptKey::Direct);
}

bool openDataFiles(ProgramContext& context, const std::function<bool()>& openFiles,
                   const std::function<std::string()>& prompt) {
    ProgramState& state = context.state;
    // Keeps failed attempts from drawing the error box; both returns below must reset it.
    state.quiet = 1;
    while (!openFiles()) {
        showMessage(context, prompt ? prompt() : dataDiskPromptText(context));
        // Cleared only after the prompt is built, so a custom prompt still sees the failure's
        // state.
        state.errorFlag = 0;
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) {
            state.quiet = 0;
            return false;
        }
    }
    state.quiet = 0;
    return true;
}

}  // namespace homefin
