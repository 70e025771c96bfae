#pragma once
// The message line (row 2) and the help line (row 25), and the standard texts.

#include <string>

#include "common/context/program_context.h"
#include "common/screen/screen_routines.h"

namespace homefin {

namespace help {
inline const std::string kMenu = "<Esc> MENU";
inline const std::string kEscape = "<Esc> ESCAPE";
inline const std::string kContinue = "<Enter> CONTINUE";
// "<" + left arrow + " " + right arrow + ">" and the same with up and down arrows.
inline const std::string kLeftRightHint = "<\x1B \x1A>";
inline const std::string kUpDownHint = "<\x18 \x19>";
inline const std::string kMenuBar = kLeftRightHint + " SELECT MENU  <Enter> PULL-DOWN MENU";
inline const std::string kPullDown =
    "<Esc> MENU  " + kUpDownHint + " SELECT  <Enter> ENTER SELECTION";
}  // namespace help

inline const std::string kStandByMessage = "PLEASE STAND BY....";
inline const std::string kCommandKeysMessage = "USE THE COMMAND KEYS SHOWN BELOW";
inline const std::string kPressEnterMessage = "PRESS THE ENTER KEY TO CONTINUE";
inline const std::string kPrinterReadyMessage = "IS YOUR PRINTER READY?(Y/N)";
inline const std::string kNoDataMessage = "NO DATA FOUND - PRESS ANY KEY TO CONTINUE";

void clearMessage(ProgramContext& context);
void showMessage(ProgramContext& context, const std::string& text);
void standBy(ProgramContext& context);
void clearHelpLine(ProgramContext& context);
void showHelpLine(ProgramContext& context, const std::string& text);
void commandKeysMessage(ProgramContext& context);
void waitEnter(ProgramContext& context);
void printerReadyMessage(ProgramContext& context);
// "NO DATA FOUND - PRESS ANY KEY TO CONTINUE" with the help line cleared, then one key.
void noDataFound(ProgramContext& context);

// The message line's cells (row 2, columns 2 to 79) and text, and the cursor that goes with it.
struct SavedMessageLine {
    SavedRect cells;
    std::string message;
    std::string helpText;
};
SavedMessageLine saveMessageLine(ProgramContext& context);
void restoreMessageLine(ProgramContext& context, const SavedMessageLine& saved);

// A question over whatever the message line shows: the prompt with its help text (an empty
// help text clears the help line), one key, then the message line, the help line, the colour
// and the cursor as they were. The key is read directly (no hot keys), or with getKey, waiting
// past the empty key a hot key leaves.
enum class PromptKey { Direct, WithHotKeys };
std::string askOverMessageLine(ProgramContext& context, const std::string& prompt,
                               const std::string& helpText, PromptKey read);

// Y or N to a question on the message line, with "<Esc> MENU": true for Y; false for N or Esc
// (the message line is then cleared). Other keys are ignored.
bool answeredYes(ProgramContext& context, const std::string& question);

// A prompt on the message line, with "<Esc> MENU" ("INSERT ... AND PRESS THE ENTER KEY"): true
// once Enter is pressed, false for Esc. Other keys are ignored.
bool enterPressedAt(ProgramContext& context, const std::string& prompt);

}  // namespace homefin
