/*
 * Checks which texts decode as a journal, and that an accepted one encodes back to the same bytes.
 */
#include "formats/reorganisation_journal.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(ReorganisationJournal, OnlyAWholeJournalReads) {
    struct Case {
        std::string text;
        bool reads;
        // Rows that must be refused leave this and the next member out; both are then
        // zero-initialised and not compared.
        int count;
        bool moved;
    } cases[] = {
        {"REORG 0012 1\r\n", true, 12, true},
        {"REORG 0000 0\r\n", true, 0, false},
        {"REORG 1500 0\r\n", true, 1500, false},
        {"REORG 1501 0\r\n", false},  // more records than a file holds
        {"REORG 0012 1\r", false},    // cut short
        {"REORG 0012 1\r\nx", false},
        {"REORG 00x2 1\r\n", false},
        {"REORG -012 1\r\n", false},
        {"REORG 0012 2\r\n", false},
        {"REORD 0012 1\r\n", false},
        {std::string(14, '\0'), false},
    };
    for (const Case& c : cases) {
        ReorganisationJournal journal;
        // An ASSERT ends the test at the first wrong verdict, so the fields are not compared after
        // a failed decode.
        ASSERT_EQ(decodeReorganisationJournal(c.text, journal), c.reads) << c.text;
        if (!c.reads) continue;
        EXPECT_EQ(journal.count, c.count);
        EXPECT_EQ(journal.moved, c.moved);
        EXPECT_EQ(encodeReorganisationJournal(journal), c.text);
    }
}

}  // namespace
}  // namespace homefin
