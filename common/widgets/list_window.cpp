#include "common/widgets/list_window.h"

#include <algorithm>

#include "common/screen/colours.h"
#include "common/screen/screen_routines.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// Reads the count and top of the window, so both must be set before it runs. Cutting or padding
// each line to lineLength lets a redraw cover the older text in its row.
void loadRows(ListWindow& window, const ListRowLoader& load) {
    window.rows.clear();
    for (int row = 0; row < window.rowCount(); ++row) {
        ListRow loaded = load(window.positionOf(row));
        loaded.line.resize(static_cast<std::size_t>(window.shape.lineLength), ' ');
        window.rows.push_back(std::move(loaded));
    }
}

// The largest top that still fills the window: 8 entries in 6 rows give 2. For a sequence shorter
// than the window it is 0.
int lastTop(const ListWindow& window) {
    return window.count - window.rowCount();
}

}  // namespace

void placeWindow(ListWindow& window, int count, int top, int highlighted,
                 const ListRowLoader& load) {
    window.count = std::max(count, 0);
    window.top = std::clamp(top, 0, lastTop(window));
    loadRows(window, load);
    // The inner max keeps the clamp range valid for an empty sequence, where rowCount() - 1 is -1.
    window.highlighted = std::clamp(highlighted, 0, std::max(window.rowCount() - 1, 0));
}

void placeWindowAtEnd(ListWindow& window, int count, const ListRowLoader& load) {
    // Passes values past the end and leaves it to the clamps: for 8 entries in 6 rows, top 8
    // becomes 2 and highlighted 8 becomes 5, which is position 8.
    placeWindow(window, count, count, count, load);
}

void drawListRow(ProgramContext& context, const ListWindow& window, int row, bool highlighted) {
    if (row < 0 || row >= static_cast<int>(window.rows.size())) return;
    printAt(context, window.rows[static_cast<std::size_t>(row)].line, window.screenRowOf(row),
            window.shape.column, highlighted ? kFieldHighlight : kNormal);
}

void drawList(ProgramContext& context, const ListWindow& window) {
    const std::string blank(static_cast<std::size_t>(window.shape.lineLength), ' ');
    for (int row = 0; row < window.shape.rows; ++row) {
        if (row < static_cast<int>(window.rows.size()))
            drawListRow(context, window, row, row == window.highlighted);
        else
            printAt(context, blank, window.screenRowOf(row), window.shape.column, kNormal);
    }
}

ListMove moveInList(ProgramContext& context, ListWindow& window, ListDirection direction,
                    const ListRowLoader& load, const std::function<bool()>& beforePage) {
    if (window.rows.empty()) return ListMove::Stayed;
    const bool up = direction == ListDirection::Up;
    const int target = window.highlighted + (up ? -1 : 1);
    if (target >= 0 && target < window.rowCount()) {
        drawListRow(context, window, window.highlighted, false);
        window.highlighted = target;
        drawListRow(context, window, window.highlighted, true);
        return ListMove::Moved;
    }
    // Runs ahead of the test for the ends, so the caller's step also happens when the list then
    // stays where it is.
    if (beforePage && !beforePage()) return ListMove::Refused;
    if (up ? window.top == 0 : window.top == lastTop(window)) return ListMove::Stayed;
    const int step = window.shape.rows;
    // The new top may overshoot: from top 2, Up asks for -4 and gets 0, so the page overlaps the
    // old one.
    placeWindow(window, window.count, up ? window.top - step : window.top + step,
                up ? window.rowCount() - 1 : 0, load);
    drawList(context, window);
    return ListMove::Paged;
}

bool moveOnKey(ProgramContext& context, ListWindow& window, const std::string& pressed,
               const ListRowLoader& load, const std::function<bool()>& beforePage) {
    if (pressed != key::Up && pressed != key::Down) return false;
    moveInList(context, window, pressed == key::Up ? ListDirection::Up : ListDirection::Down, load,
               beforePage);
    return true;
}

bool moveOnKey(ProgramContext& context, ListWindow& window, const std::string& pressed,
               const ListRowLoader& load, PendingWrites& pending) {
    return moveOnKey(context, window, pressed, load, [&] {
        pending.flush(context);
        return true;
    });
}

void appendToList(ProgramContext& context, ListWindow& window, ListRow row) {
    row.line.resize(static_cast<std::size_t>(window.shape.lineLength), ' ');
    ++window.count;
    // Raising top along with the erased row keeps positionOf in step with the rows.
    if (static_cast<int>(window.rows.size()) >= window.shape.rows) {
        window.rows.erase(window.rows.begin());
        ++window.top;
    }
    window.rows.push_back(std::move(row));
    window.highlighted = static_cast<int>(window.rows.size()) - 1;
    drawList(context, window);
}

// Changes the loaded row alone; the next page load takes the line from the loader again.
void setCurrentLine(ProgramContext& context, ListWindow& window, const std::string& line) {
    if (window.rows.empty()) return;
    window.current().line = line;
    window.current().line.resize(static_cast<std::size_t>(window.shape.lineLength), ' ');
    drawListRow(context, window, window.highlighted, true);
}

}  // namespace homefin
