/*
 * Round trips both journals through text, then feeds the readers damaged input.
 */
#include "programs/holdrpt/update_journal.h"

#include <gtest/gtest.h>

namespace homefin::holdrpt {
namespace {

TEST(UpdateJournal, JournalsReadBackAndACutShortOneIsNoJournal) {
    PassJournal pass{"run-1", {3, 9}, {{2100, -2500}, {3200, 100}}};
    const std::string passText = passJournalText(pass);
    auto read = readPassJournal(passText);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->run, "run-1");
    EXPECT_EQ(read->marks, pass.marks);
    EXPECT_EQ(read->amounts, pass.amounts);

    WriteJournal write{{"run-1", "run-0"}, {{1, 97500}, {4, -5}}, "122426"};
    auto back = readWriteJournal(writeJournalText(write));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->runs, write.runs);
    EXPECT_EQ(back->values, write.values);
    EXPECT_EQ(back->date, "122426");

    // Each shorter prefix lacks a finished END line, even those that end neatly after a MARK or
    // ADD line.
    for (std::size_t cut = 0; cut + 1 < passText.size(); ++cut)
        EXPECT_FALSE(readPassJournal(passText.substr(0, cut))) << cut;
    EXPECT_FALSE(readPassJournal("RUN a\r\nMARK x\r\nEND\r\n"));
    // Record 0 is refused although the journal is otherwise whole.
    EXPECT_FALSE(readWriteJournal("DATE 122426\r\nSET 0 5\r\nEND\r\n"));
    // The last name has no line end, so it is dropped as a write cut short.
    EXPECT_EQ(readDoneRuns("a\r\nb\r\nc-cut"), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(newRunName(), newRunName());
}

}  // namespace
}  // namespace homefin::holdrpt
