#pragma once
// The two five-line boxes of Write Checks: the payer's name and address, kept in PAYER.INF on
// the data disk, and the payee's, made for each cheque. Both are edited the same way.

#include <string>

#include "common/context/program_context.h"
#include "common/widgets/menu_bar.h"
#include "formats/data_files.h"
#include "programs/regprint/cheque_layout.h"

namespace homefin::regprint {

// PAYER.INF from the data drive: five quoted lines. A missing file gives blank lines; a file cut
// short keeps the lines it holds. Another failure asks for the data disk and reads again.
BoxLines readPayerFile(ProgramContext& context, int channel);
// PAYER.INF rewritten whole with the five lines (the old file is replaced only once the new one
// is complete); a failure asks for the data disk and writes again.
void writePayerFile(ProgramContext& context, int channel, const BoxLines& lines);

// A box of 8 rows by 34 columns at (row, column) with its title, and its lines inside it;
// closing it puts back what was under it.
FramedBox drawBox(ProgramContext& context, int row, int column, const std::string& title,
                  const BoxLines& lines);

// Edits the lines of a box drawn at (row, column): "ENTER THE " + word + " INFORMATION THAT YOU
// WANT PRINTED ON THE CHECK"; Up goes to the line above (from the first to the last), any other
// key that ends a line to the next (from the last to the first); F1 or Esc ends the editing and
// is returned.
std::string editBox(ProgramContext& context, int row, int column, const std::string& word,
                    BoxLines& lines);

}  // namespace homefin::regprint
