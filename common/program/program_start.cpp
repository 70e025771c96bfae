/*
 * Prepares screen, cursor and block according to the program's kind and then calls the body, whose
 * result it passes on unchanged.
 */
#include "common/program/program_start.h"

#include "common/program/handover.h"
#include "common/screen/colours.h"
#include "common/screen/screen_routines.h"

namespace homefin {

NextProgram startProgram(ProgramContext& context,
                         const std::function<NextProgram(ProgramContext&)>& body) {
    ProgramKind kind = programKind(context.program);
    if (kind == ProgramKind::Work) context.state.displayDate = displayDate(context.block);
    setFunctionKeys(context);
    fillAttribute(context, 25, 1, 80, 31);
    if (kind == ProgramKind::MainMenu || kind == ProgramKind::ModuleMenu) {
        CursorState& cursor = context.console.cursor();
        cursor.visible = false;
        cursor.startLine = 3;
        cursor.endLine = 5;
    }
    // Any value but 1 sends the menu back to its first entry; setting 1 afterwards lets a later
    // start with the same block keep its position.
    if (kind == ProgramKind::ModuleMenu && context.block.menuPositionKept != 1) {
        context.block.handoverMenu = 1;
        context.block.menuPositionKept = 1;
    }
    detectDisplay(context);
    return body(context);
}

}  // namespace homefin
