#pragma once
// The scrolling list window of the record programs: a few consecutive entries of a longer
// sequence (records of the register, matches of a search, template slots), one per screen
// row, with one row highlighted. Up and Down move the highlight; moving past the first or the
// last row pages by a whole window, never before the first entry or after the last. The
// entries are numbered by their position 1 to count; the caller says which record stands at a
// position and what its line shows.

#include <functional>
#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/disk/pending_writes.h"

namespace homefin {

struct ListRow {
    int recordNumber = 0;
    std::string record;
    std::string line;  // what the row shows, lineLength characters
};

// Where the window stands on the screen and how many rows it has: six rows from row 7 in the
// transaction programs, seven in HOLDREC.
struct ListWindowShape {
    int rows = 6;
    int topScreenRow = 7;
    int column = 2;
    int lineLength = 78;
};

struct ListWindow {
    ListWindowShape shape;
    int count = 0;        // entries in the sequence
    int top = 0;          // entries before the first row
    int highlighted = 0;  // the highlighted row, 0 to rowCount() - 1
    std::vector<ListRow> rows;

    int rowCount() const { return count < shape.rows ? count : shape.rows; }
    bool empty() const { return rows.empty(); }
    // The position (1 to count) of a row and of the highlighted row.
    int positionOf(int row) const { return top + row + 1; }
    int highlightedPosition() const { return positionOf(highlighted); }
    ListRow& current() { return rows[static_cast<std::size_t>(highlighted)]; }
    const ListRow& current() const { return rows[static_cast<std::size_t>(highlighted)]; }
    int screenRowOf(int row) const { return shape.topScreenRow + row; }
};

// The row at a position of the sequence (the caller reads the record; a read that fails is
// the caller's to retry).
using ListRowLoader = std::function<ListRow(int position)>;

// Places the window with `top` entries before its first row (held to the sequence), loads its
// rows and highlights `highlighted` (held to the rows).
void placeWindow(ListWindow& window, int count, int top, int highlighted,
                 const ListRowLoader& load);
// The window on the last entries, the last one highlighted.
void placeWindowAtEnd(ListWindow& window, int count, const ListRowLoader& load);

// The whole list: every row in the normal attribute, the highlighted one in white on red; the
// rows the window does not use are blanked.
void drawList(ProgramContext& context, const ListWindow& window);
// One row, highlighted or not.
void drawListRow(ProgramContext& context, const ListWindow& window, int row, bool highlighted);

enum class ListDirection { Up, Down };

enum class ListMove {
    Moved,    // the highlight moved within the window
    Paged,    // a new page was loaded
    Stayed,   // at the first or last entry: nothing changed
    Refused,  // the caller's step before the page change said no
};

// Up or Down. Before a page change `beforePage` runs (the callers write their pending records
// there, so that the new page is read as it is on the disk); when it returns false nothing
// moves. Paging back puts the highlight on the last row of the new page, paging forward on the
// first. The list is redrawn as needed.
ListMove moveInList(ProgramContext& context, ListWindow& window, ListDirection direction,
                    const ListRowLoader& load, const std::function<bool()>& beforePage = {});

// The arrows of a list's key loop: Up or Down moves in the list (moveInList, `beforePage` as
// there) and gives true; any other key gives false and is the caller's. With `pending`, what
// waits in it is written before another page is read.
bool moveOnKey(ProgramContext& context, ListWindow& window, const std::string& pressed,
               const ListRowLoader& load, const std::function<bool()>& beforePage = {});
bool moveOnKey(ProgramContext& context, ListWindow& window, const std::string& pressed,
               const ListRowLoader& load, PendingWrites& pending);

// Puts a new entry at the end of the sequence and its row at the bottom of the window; when
// the window is full its rows move up by one. The new row is highlighted.
void appendToList(ProgramContext& context, ListWindow& window, ListRow row);

// Replaces the highlighted row's line (and redraws it highlighted).
void setCurrentLine(ProgramContext& context, ListWindow& window, const std::string& line);

}  // namespace homefin
