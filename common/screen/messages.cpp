/*
 * Writes the message line on row 2 and the help line on row 25, and asks the one-key questions
 * shown there. Each text written is also kept in state.message or state.helpText; standBy compares
 * against the first to avoid a redraw, and askOverMessageLine uses the second to rebuild the help
 * line after its question. The questions draw their prompt and then loop on the key waits, and
 * answeredYes and enterPressedAt take the terminate key as they take Esc.
 */
#include "common/screen/messages.h"

#include "common/screen/key_wait.h"
#include "platform/keys.h"

namespace homefin {

// Blanks columns 2 to 79 only, so whatever stands in columns 1 and 80 of row 2 survives.
void clearMessage(ProgramContext& context) {
    printAt(context, std::string(78, ' '), 2, 2, 7);
    context.state.message.clear();
}

void showMessage(ProgramContext& context, const std::string& text) {
    clearMessage(context);
    // From column 3 there is room for 77 characters before the text runs into column 80.
    printAt(context, text, 2, 3, 7);
    context.state.message = text;
}

void standBy(ProgramContext& context) {
    clearHelpLine(context);
    if (context.state.message != kStandByMessage) showMessage(context, kStandByMessage);
}

void clearHelpLine(ProgramContext& context) {
    printAt(context, std::string(80, ' '), 25, 1, 31);
    context.state.helpText.clear();
}

void showHelpLine(ProgramContext& context, const std::string& text) {
    clearHelpLine(context);
    printAt(context, text, 25, 3, 31);
    context.state.helpText = text;
}

void commandKeysMessage(ProgramContext& context) {
    showMessage(context, kCommandKeysMessage);
}

void waitEnter(ProgramContext& context) {
    showMessage(context, kPressEnterMessage);
    // Only Enter ends this wait: Esc and the empty key left by a hot key both go round again.
    while (getKey(context) != key::Enter) {
    }
}

void printerReadyMessage(ProgramContext& context) {
    showMessage(context, kPrinterReadyMessage);
}

void noDataFound(ProgramContext& context) {
    clearHelpLine(context);
    showMessage(context, kNoDataMessage);
    // After print screen or the calculator the key is empty: that is no key, wait on.
    getAnswerKey(context);
}

SavedMessageLine saveMessageLine(ProgramContext& context) {
    SavedMessageLine saved{saveRect(context, 2, 2, 78, 1), context.state.message,
                           context.state.helpText};
    showCursor(context, false);
    return saved;
}

void restoreMessageLine(ProgramContext& context, const SavedMessageLine& saved) {
    restoreRect(context, saved.cells);
    context.state.message = saved.message;
    if (context.state.cursorVisibleFlag) showCursor(context, true);
}

std::string askOverMessageLine(ProgramContext& context, const std::string& prompt,
                               const std::string& helpText, PromptKey read) {
    // Colour and cursor are taken before saveMessageLine hides the cursor, so the state put back
    // at the end is the caller's own.
    const std::uint8_t colour = context.state.colour;
    const CursorState cursor = context.console.cursor();
    const SavedMessageLine saved = saveMessageLine(context);
    showMessage(context, prompt);
    if (helpText.empty())
        clearHelpLine(context);
    else
        showHelpLine(context, helpText);
    std::string answer;
    if (read == PromptKey::Direct)
        answer = readKeyDirect(context);
    else
        answer = getAnswerKey(context);
    restoreMessageLine(context, saved);
    showHelpLine(context, saved.helpText);
    context.state.colour = colour;
    context.console.cursor() = cursor;
    return answer;
}

bool answeredYes(ProgramContext& context, const std::string& question) {
    showHelpLine(context, help::kMenu);
    showMessage(context, question);
    for (;;) {
        const std::string answer = getAnswerKey(context);
        if (leavesBack(answer) || answer == "N") {
            clearMessage(context);
            return false;
        }
        // getAnswerKey has already raised a lower-case letter, so "y" lands here too. The question
        // stays on the line after Y, whereas N and Esc clear it.
        if (answer == "Y") return true;
    }
}

bool enterPressedAt(ProgramContext& context, const std::string& prompt) {
    showMessage(context, prompt);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string key = getAnswerKey(context);
        if (key == key::Enter) return true;
        if (leavesBack(key)) return false;
    }
}

}  // namespace homefin
