/*
 * Checks the list window by placing it over numbered entries, moving or appending, and comparing
 * the window's position with what the fixture's console shows. The entries come from entryRow, so
 * a row's text tells which position was loaded into it. With the default shape the list fills
 * screen rows 7 to 12; one test widens it to seven rows.
 */
#include "common/widgets/list_window.h"

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Entry p shows "ENTRY p".
ListRow entryRow(int position) {
    return ListRow{position, "", "ENTRY " + std::to_string(position)};
}

// GoogleTest builds a new object for each test, so the window starts with the default shape and
// pageChanges at 0.
struct ListWindowTest : ::testing::Test {
    ProgramFixture fixture;
    ListWindow window;
    int pageChanges = 0;

    // Counts how often moveInList asks before a page change; with allowPaging false it plays a
    // caller that refuses.
    ListMove move(ListDirection direction, bool allowPaging = true) {
        return moveInList(fixture.context, window, direction, entryRow, [&] {
            ++pageChanges;
            return allowPaging;
        });
    }
    // The entries the screen rows 7 to 12 show, and the highlighted screen row.
    std::vector<std::string> shown() const {
        std::vector<std::string> rows;
        for (int row = 7; row <= 12; ++row) {
            // Ten columns hold the longest text used, and the padding is stripped so that a
            // blanked row reads as an empty string.
            std::string text = fixture.console.text(row, 2, 10);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            rows.push_back(text);
        }
        return rows;
    }
    // Searches one row beyond the default window for the seven-row list; 0 means that no row is
    // highlighted.
    int highlightedScreenRow() const {
        for (int row = 7; row <= 13; ++row)
            if (fixture.console.attribute(row, 2) == 79) return row;
        return 0;
    }
};

TEST_F(ListWindowTest, OpensOnTheLastEntriesWithTheLastHighlighted) {
    placeWindowAtEnd(window, 8, entryRow);
    drawList(fixture.context, window);
    EXPECT_EQ(shown(), (std::vector<std::string>{"ENTRY 3", "ENTRY 4", "ENTRY 5", "ENTRY 6",
                                                 "ENTRY 7", "ENTRY 8"}));
    EXPECT_EQ(highlightedScreenRow(), 12);
    EXPECT_EQ(window.highlightedPosition(), 8);
}

TEST_F(ListWindowTest, ShortSequenceUsesFewerRows) {
    placeWindowAtEnd(window, 1, entryRow);
    drawList(fixture.context, window);
    EXPECT_EQ(shown(), (std::vector<std::string>{"ENTRY 1", "", "", "", "", ""}));
    // The single entry is both first and last, so top and lastTop are 0 and neither direction can
    // page.
    EXPECT_EQ(move(ListDirection::Up), ListMove::Stayed);
    EXPECT_EQ(move(ListDirection::Down), ListMove::Stayed);
    EXPECT_EQ(window.highlightedPosition(), 1);
}

TEST_F(ListWindowTest, PagesByAWholeWindowWithinTheSequence) {
    // Eight entries: the list opens on 3 to 8; paging back shows 1 to 6 ending on 6, paging
    // forward again 3 to 8 starting on 3.
    placeWindowAtEnd(window, 8, entryRow);
    drawList(fixture.context, window);
    // Five moves bring the highlight from row 5 to row 0 inside the window; the sixth has to page.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(move(ListDirection::Up), ListMove::Moved);
    EXPECT_EQ(window.highlightedPosition(), 3);
    EXPECT_EQ(pageChanges, 0);

    EXPECT_EQ(move(ListDirection::Up), ListMove::Paged);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(shown().front(), "ENTRY 1");
    EXPECT_EQ(window.highlightedPosition(), 6);
    EXPECT_EQ(highlightedScreenRow(), 12);

    EXPECT_EQ(move(ListDirection::Down), ListMove::Paged);
    EXPECT_EQ(shown().front(), "ENTRY 3");
    EXPECT_EQ(window.highlightedPosition(), 3);
    EXPECT_EQ(highlightedScreenRow(), 7);
}

TEST_F(ListWindowTest, StaysAtTheEndsAndWhenPagingIsRefused) {
    placeWindow(window, 24, 0, 0, entryRow);
    drawList(fixture.context, window);
    EXPECT_EQ(move(ListDirection::Up), ListMove::Stayed);
    EXPECT_EQ(window.highlightedPosition(), 1);

    // Top 18 is the last one for 24 entries in 6 rows, and row 5 is the last row.
    placeWindow(window, 24, 18, 5, entryRow);
    EXPECT_EQ(move(ListDirection::Down), ListMove::Stayed);
    EXPECT_EQ(window.highlightedPosition(), 24);

    // Top 6 has pages on both sides, so the refusal alone keeps the highlight on position 12.
    placeWindow(window, 24, 6, 5, entryRow);
    EXPECT_EQ(move(ListDirection::Down, false), ListMove::Refused);
    EXPECT_EQ(window.highlightedPosition(), 12);
}

TEST_F(ListWindowTest, AppendingToAFullWindowMovesItsRowsUp) {
    placeWindowAtEnd(window, 6, entryRow);
    drawList(fixture.context, window);
    appendToList(fixture.context, window, entryRow(7));
    EXPECT_EQ(window.count, 7);
    EXPECT_EQ(shown().front(), "ENTRY 2");
    EXPECT_EQ(shown().back(), "ENTRY 7");
    EXPECT_EQ(window.highlightedPosition(), 7);

    // Two entries leave free rows, so the append lengthens the window and top stays 0.
    placeWindowAtEnd(window, 2, entryRow);
    appendToList(fixture.context, window, entryRow(3));
    EXPECT_EQ(window.rowCount(), 3);
    EXPECT_EQ(window.highlighted, 2);
}

TEST_F(ListWindowTest, SevenRowsForTheLongerList) {
    window.shape.rows = 7;
    // Twenty entries in seven rows give top 13: entry 14 on screen row 7 and entry 20 on row 13.
    placeWindowAtEnd(window, 20, entryRow);
    drawList(fixture.context, window);
    EXPECT_EQ(fixture.console.text(13, 2, 8), "ENTRY 20");
    EXPECT_EQ(highlightedScreenRow(), 13);
    EXPECT_EQ(fixture.console.text(7, 2, 8), "ENTRY 14");
}

}  // namespace
}  // namespace homefin
