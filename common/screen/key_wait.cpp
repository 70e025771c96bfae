/*
 * Turns console keys into the keys that screens act on, serving hot keys on the way. The waits all
 * read through nextKey, which leaves the console alone while state.terminating is set. waitKey,
 * getKey and getAnswerKey are stacked on waitKeyNoFlush, adding in turn the flush, the upper case
 * and the waiting past empty keys.
 */
#include "common/screen/key_wait.h"

#include "common/screen/screen_routines.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// More terminate keys than any way out of a program asks for.
constexpr int kTerminateKeysServed = 1000;

// Every key the program reads comes through here.
std::string nextKey(ProgramContext& context) {
    ProgramState& state = context.state;
    if (!state.terminating) {
        std::string keyText = context.console.readKey();
        if (keyText != key::Terminate) return keyText;
        state.terminating = true;
    }
    // Counts before comparing: from a count of 0, requests 1 to 1000 get the terminate key and the
    // 1001st throws. The terminate key read from the console counts as the first.
    if (++state.terminateKeysGiven > kTerminateKeysServed) throw TerminationNotServed();
    return key::Terminate;
}

}  // namespace

bool leavesBack(const std::string& keyText) {
    return keyText == key::Esc || keyText == key::Terminate;
}

void flushKeyboard(ProgramContext& context) {
    context.console.discardTypeAhead();
}

std::string waitKey(ProgramContext& context) {
    flushKeyboard(context);
    return waitKeyNoFlush(context);
}

std::string waitKeyNoFlush(ProgramContext& context) {
    for (;;) {
        std::string keyText = nextKey(context);
        ProgramState& state = context.state;
        const HotKeys& hotKeys = context.hotKeys;
        if (keyText == key::F9 && hotKeys.printScreen) {
            hotKeys.printScreen(context);
            return "";
        }
        if (keyText == key::F7 && hotKeys.calculator && !state.calculatorRunning) {
            // Copied before placeCursor and showCursor change it, so the caller gets its own
            // cursor back.
            CursorState cursor = context.console.cursor();
            placeCursor(context, 1, 1);
            showCursor(context, false);
            state.calculatorRunning = true;
            int row = state.fieldRow, column = state.fieldColumn;
            hotKeys.calculator(context);
            state.fieldRow = row;
            state.fieldColumn = column;
            state.calculatorRunning = false;
            context.console.cursor() = cursor;
            return "";
        }
        if (keyText == key::F8 && hotKeys.memoPad && !state.memoPadRunning) {
            state.memoPadRunning = true;
            int column = state.fieldColumn;
            hotKeys.memoPad(context);
            state.fieldColumn = column;
            state.memoPadRunning = false;
            // Keys left over from the memo pad must not answer the wait that goes on here.
            flushKeyboard(context);
            continue;  // a new key is awaited
        }
        return keyText;
    }
}

std::string waitKeyInner(ProgramContext& context) {
    flushKeyboard(context);
    std::string keyText = nextKey(context);
    if (keyText == key::F9 && context.hotKeys.printScreen) {
        context.hotKeys.printScreen(context);
        return "";
    }
    return keyText;
}

std::string upperKey(const std::string& keyText) {
    // Longer key texts fail the size test and so still equal their key constants.
    if (keyText.size() == 1 && keyText[0] >= 'a' && keyText[0] <= 'z')
        return std::string(1, static_cast<char>(keyText[0] - 'a' + 'A'));
    return keyText;
}

std::string getKey(ProgramContext& context) {
    return upperKey(waitKey(context));
}

std::string getAnswerKey(ProgramContext& context) {
    std::string answer;
    // Each round goes through waitKey and so empties the type-ahead again.
    while ((answer = getKey(context)).empty()) {
    }
    return answer;
}

std::string readKeyDirect(ProgramContext& context) {
    return nextKey(context);
}

}  // namespace homefin
