/*
 * Draws a calculator's input form, edits its fields and prints results below them. The caller's
 * texts hold the entries without outer blanks and are padded to field width only for the screen
 * and the editor. editForm returns true only once every text has a value under its rule, so the
 * caller can calculate at once. The results start at resultRow, which follows from the number of
 * rules.
 */
#include "programs/planner/input_form.h"

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "common/widgets/field_editor.h"
#include "common/widgets/menu_bar.h"
#include "platform/keys.h"

namespace homefin::planner {
namespace {

const std::string kFormHelp = "<Esc> MENU  " + help::kUpDownHint + " MOVE  <F1> CALCULATE";

std::string fitted(const std::string& text, int width) {
    std::string shown = text.substr(0, static_cast<std::size_t>(width));
    shown.resize(static_cast<std::size_t>(width), ' ');
    return shown;
}

// Blanks inside the text stay; a text of blanks alone becomes empty.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void drawForm(ProgramContext& context, const std::vector<InputRule>& rules,
              const std::vector<std::string>& texts) {
    clearWorkArea(context);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const int row = kFormFirstRow + static_cast<int>(i);
        printAt(context, rules[i].label, row, kLabelColumn, kNormal);
        printAt(context, fitted(texts[i], fieldWidth(rules[i].kind)), row, kFieldColumn,
                kReverse);
    }
}

// Returns false when the user leaves the form. Edits made up to then stay in texts, since each
// field is stored before its key is looked at.
bool editForm(ProgramContext& context, const std::vector<InputRule>& rules,
              std::vector<std::string>& texts, int first) {
    const int count = static_cast<int>(rules.size());
    int at = first < count ? first : 0;
    showHelpLine(context, kFormHelp);
    for (;;) {
        const InputRule& rule = rules[static_cast<std::size_t>(at)];
        Field field;
        field.row = kFormFirstRow + at;
        field.column = kFieldColumn;
        field.text = fitted(texts[static_cast<std::size_t>(at)], fieldWidth(rule.kind));
        field.type = fieldType(rule.kind);
        field.formFieldNumber = at + 1;
        const std::string keyText = editField(context, field);
        texts[static_cast<std::size_t>(at)] = trimmed(field.text);
        printAt(context, field.text, field.row, field.column, kReverse);
        if (leavesBack(keyText)) {
            clearMessage(context);
            return false;
        }
        // Up moves without checking the value, so a user can go back from a field that is not yet
        // right. Adding count - 1 wraps the first field to the last: with 5 fields, 0 becomes 4.
        if (keyText == key::Up) {
            at = (at + count - 1) % count;
            continue;
        }
        const bool calculate = keyText == key::F1 || (keyText == key::Enter && at == count - 1);
        // Other keys that end the edit reopen the same field with its stored text.
        if (!calculate && keyText != key::Enter && keyText != key::Down) continue;
        if (!inputValue(rule.kind, texts[static_cast<std::size_t>(at)])) {
            errorTone(context);
            showMessage(context, limitsMessage(rule.kind));
            continue;
        }
        clearMessage(context);
        if (!calculate) {
            at = (at + 1) % count;
            continue;
        }
        // Every field must hold its value before the form is calculated.
        int refused = -1;
        // Needed because Up can leave an unchecked field behind. The search stops at the first
        // refused field, and the cursor goes there.
        for (int i = 0; i < count && refused < 0; ++i)
            if (!inputValue(rules[static_cast<std::size_t>(i)].kind,
                            texts[static_cast<std::size_t>(i)]))
                refused = i;
        if (refused < 0) return true;
        errorTone(context);
        showMessage(context, limitsMessage(rules[static_cast<std::size_t>(refused)].kind));
        at = refused;
    }
}

// Leaves one empty row under the last field: 4 fields take rows 0 to 3 of the form and results
// start at row 5.
int resultRow(const std::vector<InputRule>& rules) {
    return kFormFirstRow + static_cast<int>(rules.size()) + 1;
}

void showResult(ProgramContext& context, int row, const std::string& label,
                const std::string& value) {
    printAt(context, fitted(label, kFieldColumn - kLabelColumn), row, kLabelColumn, kNormal);
    // Right-aligned under the fields, ending at column 53; a longer value runs on to the right.
    constexpr std::size_t kValueWidth = 12;
    // A value of 8 characters gets 4 blanks. The test comes first because the unsigned subtraction
    // would wrap for a value longer than 12.
    const std::size_t pad = value.size() < kValueWidth ? kValueWidth - value.size() : 0;
    printAt(context, std::string(pad, ' ') + value, row, kFieldColumn, kNormal);
}

void clearResults(ProgramContext& context, int row) {
    for (int r = row; r <= 23; ++r) printAt(context, std::string(76, ' '), r, 3, kNormal);
}

}  // namespace homefin::planner
