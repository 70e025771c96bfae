#pragma once
// A calculator's form on the work area: a label a row from row 5, its field at column 42;
// Enter and Down go to the next field, Up to the one before, Enter on the last field or F1 on
// any calculates, Esc leaves. A field whose text is no value of its kind is refused with its
// limits on the message line and edited again.

#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "programs/planner/planner_forms.h"

namespace homefin::planner {

constexpr int kFormFirstRow = 5;
constexpr int kFieldColumn = 42;
constexpr int kLabelColumn = 5;

// The labels and fields with `texts`.
void drawForm(ProgramContext& context, const std::vector<InputRule>& rules,
              const std::vector<std::string>& texts);

// Edits the texts from field `first` on; true when the form is to be calculated (every field
// then holds a value of its kind), false after Esc.
bool editForm(ProgramContext& context, const std::vector<InputRule>& rules,
              std::vector<std::string>& texts, int first = 0);

// The row under the form where results begin.
int resultRow(const std::vector<InputRule>& rules);
// A result line: the label at the label column, the value ending at column 53.
void showResult(ProgramContext& context, int row, const std::string& label,
                const std::string& value);
// Blanks the rows from `row` to 23.
void clearResults(ProgramContext& context, int row);

}  // namespace homefin::planner
