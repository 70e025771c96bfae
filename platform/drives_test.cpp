/*
 * Checks the Drives class, which serves drive letters from host directories and gives sequential
 * and record access through numbered channels, against real files in a temporary tree. A test
 * usually puts files there through TempDrives, works on them through Drives, and then reads the
 * directory itself, so that a returned status is held against what is really on disk. Operations
 * return 0 or an error number, and faults set for a drive stand in for a missing, protected, full
 * or failing disk. Contents written to a channel are compared after it has been closed, since
 * output may reach its file only then. ASSERT guards the steps on which later ones depend, and
 * EXPECT the findings themselves.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/error_numbers.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

using testing::TempDrives;

// Every entry of a directory, hidden ones included.
std::vector<std::string> allEntries(const std::filesystem::path& directory) {
    // The directory is read directly and not through Drives::list, which leaves out names with a
    // leading dot. That way a temporary file left behind by a failed or finished write shows up in
    // the comparison. Sorting is needed because directory_iterator promises no order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps only the nine read, write and execute bits, so the result compares directly with an octal
// value such as 0600. A failed stat is recorded as a test failure and gives 0, because info starts
// out zeroed.
unsigned permissions(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

// Each case gets a fresh TempDrives holding one 32-byte file, DATA.DAT, and sets a single kind of
// fault on drive B before its operation runs. Besides the error number, every case must leave
// DATA.DAT byte for byte as it was and create neither NEW.DAT nor OTHER.DAT, so a refusal that
// comes after half the work is done fails here too.
TEST(Drives, InjectedFaultsGiveTheirErrorNumbers) {
    struct Case {
        const char* what;
        DriveFaults faults;
        // Returns the first status that is not 0, or the status of the last step. Cases that need
        // an open channel open it themselves, so the fault is in force during the open as well.
        std::function<int(Drives&)> operation;
        int expected;
    };
    DriveFaults notReady;
    notReady.notReady = true;
    DriveFaults protect;
    protect.writeProtected = true;
    DriveFaults full;
    // Ten bytes is less than one 16-byte record and less than the line appended below, so both
    // writes have to fail although some room is left.
    full.fullAfterBytes = 10;
    DriveFaults failReads;
    failReads.failReads = true;
    auto openRandom = [](Drives& d) { return d.open(1, 'B', "DATA.DAT", OpenMode::Random, 16); };

    const std::vector<Case> cases = {
        {"not ready: input", notReady,
         [](Drives& d) { return d.open(1, 'B', "DATA.DAT", OpenMode::Input); },
         error::DiskNotReady},
        {"not ready: random", notReady, openRandom, error::DiskNotReady},
        {"not ready: output", notReady,
         [](Drives& d) { return d.open(1, 'B', "NEW.DAT", OpenMode::Output); },
         error::DiskNotReady},
        {"not ready: exists", notReady, [](Drives& d) { return d.exists('B', "DATA.DAT"); },
         error::DiskNotReady},
        {"not ready: list", notReady,
         [](Drives& d) {
             std::vector<std::string> names;
             return d.list('B', names);
         },
         error::DiskNotReady},
        {"not ready: remove", notReady, [](Drives& d) { return d.remove('B', "DATA.DAT"); },
         error::DiskNotReady},
        {"protected: output", protect,
         [](Drives& d) { return d.open(1, 'B', "DATA.DAT", OpenMode::Output); },
         error::PermissionDenied},
        {"protected: append", protect,
         [](Drives& d) { return d.open(1, 'B', "DATA.DAT", OpenMode::Append); },
         error::PermissionDenied},
        {"protected: random creating a file", protect,
         [](Drives& d) { return d.open(1, 'B', "NEW.DAT", OpenMode::Random, 16); },
         error::PermissionDenied},
        {"protected: random read of an existing file", protect,
         [](Drives& d) {
             std::string record;
             int status = d.open(1, 'B', "DATA.DAT", OpenMode::Random, 16);
             // Opening for random access needs no write permission when the file exists. The
             // status of the open is passed on first, so None here means that both the open and
             // the read went through.
             return status ? status : d.readRecord(1, 1, record);
         },
         error::None},
        {"protected: record write", protect,
         [](Drives& d) {
             int status = d.open(1, 'B', "DATA.DAT", OpenMode::Random, 16);
             // The case before shows that this open succeeds on a protected drive, so the error
             // comes from the write and not from the open.
             return status ? status : d.writeRecord(1, 1, "X");
         },
         error::PermissionDenied},
        {"protected: remove", protect, [](Drives& d) { return d.remove('B', "DATA.DAT"); },
         error::PermissionDenied},
        {"protected: rename", protect,
         [](Drives& d) { return d.rename('B', "DATA.DAT", "OTHER.DAT"); }, error::PermissionDenied},
        {"protected: replace", protect,
         [](Drives& d) { return d.replace('B', "DATA.DAT", "OTHER.DAT"); },
         error::PermissionDenied},
        {"full: record write", full,
         [](Drives& d) {
             int status = d.open(1, 'B', "DATA.DAT", OpenMode::Random, 16);
             // Record 3 starts at byte 32, just where the file ends, and needs 16 bytes while the
             // fault allows 10. The comparison with the original shows that no 10-byte piece is
             // left at the end.
             return status ? status : d.writeRecord(1, 3, "X");
         },
         error::DiskFull},
        {"full: append", full,
         [](Drives& d) {
             int status = d.open(1, 'B', "DATA.DAT", OpenMode::Append);
             // The text has 19 characters and print adds CR LF, which makes 21 bytes against the
             // 10 allowed. As with the record write, nothing of it may stay in the file.
             return status ? status : d.print(1, "more than ten bytes");
         },
         error::DiskFull},
        {"failing reads: input open", failReads,
         [](Drives& d) { return d.open(1, 'B', "DATA.DAT", OpenMode::Input); }, error::DeviceIo},
        {"failing reads: record read", failReads,
         [](Drives& d) {
             std::string record;
             int status = d.open(1, 'B', "DATA.DAT", OpenMode::Random, 16);
             // Unlike an input open, a random open succeeds while reads fail; the error appears
             // only when a record is asked for.
             return status ? status : d.readRecord(1, 1, record);
         },
         error::DeviceIo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDrives temp;
        const std::string original = "0123456789ABCDEF0123456789ABCDEF";
        temp.write('B', "DATA.DAT", original);
        temp.drives().setFaults('B', c.faults);
        EXPECT_EQ(c.operation(temp.drives()), c.expected);
        // Channels are closed while the fault is still set, so none stays open that could write to
        // the file once the drive works again. Only then is the content compared.
        temp.drives().closeAll();
        temp.drives().clearFaults('B');
        EXPECT_EQ(temp.read('B', "DATA.DAT"), original);
        EXPECT_FALSE(temp.exists('B', "NEW.DAT"));
        EXPECT_FALSE(temp.exists('B', "OTHER.DAT"));
    }
}

TEST(Drives, ChannelAndModeErrors) {
    TempDrives temp;
    temp.write('B', "SEQ.TXT", "a,b\r\n");
    Drives& d = temp.drives();
    std::string text;
    // Channel numbers run from 1 to 4, so 0 and 5 are tried as the nearest values outside. An
    // unopened channel within the range gives the same error when it is read.
    EXPECT_EQ(d.open(0, 'B', "SEQ.TXT", OpenMode::Input), error::BadFileNumber);
    EXPECT_EQ(d.open(5, 'B', "SEQ.TXT", OpenMode::Input), error::BadFileNumber);
    EXPECT_EQ(d.readItem(2, text), error::BadFileNumber);  // not open
    EXPECT_EQ(d.open(1, 'B', "MISSING.TXT", OpenMode::Input), error::FileNotFound);
    // A random file needs a record length of at least 1. The same name opens below with length 8,
    // so the length is what is refused here.
    EXPECT_EQ(d.open(1, 'B', "R.DAT", OpenMode::Random, 0), error::IllegalFunctionCall);
    ASSERT_EQ(d.open(1, 'B', "SEQ.TXT", OpenMode::Input), 0);
    ASSERT_EQ(d.open(2, 'B', "R.DAT", OpenMode::Random, 8), 0);
    // From here channel 1 is open for input and channel 2 for random access. The error is about
    // the channel being in use, not the file, and both channels stay usable for the mode checks
    // that follow.
    EXPECT_EQ(d.open(1, 'B', "R.DAT", OpenMode::Random, 8), error::FileAlreadyOpen);
    EXPECT_EQ(d.writeRecord(1, 1, "x"), error::BadFileMode);
    EXPECT_EQ(d.print(1, "x"), error::BadFileMode);
    // Sequential and record operations do not mix: items cannot be read from a random channel,
    // just as records cannot be written to an input channel above.
    EXPECT_EQ(d.readItem(2, text), error::BadFileMode);
    EXPECT_EQ(d.print(2, "x"), error::BadFileMode);
    // Records are numbered from 1, so 0 and -1 are both refused, on reading and on writing.
    EXPECT_EQ(d.readRecord(2, 0, text), error::BadRecordNumber);
    EXPECT_EQ(d.writeRecord(2, -1, "x"), error::BadRecordNumber);
    EXPECT_EQ(d.close(7), error::BadFileNumber);
    EXPECT_EQ(d.close(3), 0);  // an unused channel closes quietly
}

TEST(Drives, FourChannelsAtMost) {
    TempDrives temp;
    Drives& d = temp.drives();
    for (int channel = 1; channel <= 4; ++channel)
        ASSERT_EQ(d.open(channel, 'B', "F" + std::to_string(channel), OpenMode::Random, 4), 0);
    // With all four channels taken, two errors are told apart: 5 is no channel number at all,
    // while 1 is a valid one that is busy. Only the second clears up when a channel is closed, as
    // the last lines show.
    EXPECT_EQ(d.open(5, 'B', "F5", OpenMode::Random, 4), error::BadFileNumber);
    EXPECT_EQ(d.open(1, 'B', "F5", OpenMode::Random, 4), error::FileAlreadyOpen);
    EXPECT_TRUE(d.isOpen(4));
    EXPECT_EQ(d.close(1), 0);
    EXPECT_FALSE(d.isOpen(1));
    EXPECT_EQ(d.open(1, 'B', "F5", OpenMode::Random, 4), 0);
}

TEST(Drives, RandomRecordsRoundTripWithPaddingAndCutting) {
    TempDrives temp;
    Drives& d = temp.drives();
    const int length = 23;
    ASSERT_EQ(d.open(1, 'B', "R.DAT", OpenMode::Random, length), 0);
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::map<int, std::string> expected;
    for (int round = 0; round < 200; ++round) {
        // Two hundred writes over record numbers 1 to 40 hit many numbers more than once and in no
        // order, which covers overwriting as well as writing beyond the present end.
        int number = 1 + static_cast<int>(random() % 40);
        std::string text(random() % 40, 'a');
        // Gives characters from blank (32) to tilde (126), the printable ASCII range. Text lengths
        // run from 0 to 39, on both sides of the record length of 23.
        for (char& c : text) c = static_cast<char>(' ' + random() % 95);
        ASSERT_EQ(d.writeRecord(1, number, text), 0);
        text.resize(length, ' ');  // shorter padded with blanks, longer cut
        // A later write to the same number replaces the earlier entry, so the map holds what the
        // last write should have left.
        expected[number] = text;
    }
    ASSERT_EQ(d.close(1), 0);
    // Closing and opening again makes the reads come from the file as stored. The lower-case name
    // must find the same file.
    ASSERT_EQ(d.open(1, 'B', "r.dat", OpenMode::Random, length), 0);
    for (const auto& [number, text] : expected) {
        std::string record;
        ASSERT_EQ(d.readRecord(1, number, record), 0);
        EXPECT_EQ(record, text) << "record " << number;
    }
    std::int64_t count = 0;
    ASSERT_EQ(d.recordCount(1, count), 0);
    // The map is ordered by number, so its last key is the highest record written. Numbers skipped
    // below it still count, because they take up room in the file.
    EXPECT_EQ(count, expected.rbegin()->first);
    // The size is an exact multiple of 23 only if the last record was padded to its full length on
    // disk and not just when read back.
    EXPECT_EQ(std::filesystem::file_size(temp.directory('B') / "R.DAT"),
              static_cast<std::uintmax_t>(count * length));
}

TEST(Drives, ARecordReadInPlaceKeepsItsStorageAndPadsOnlyBeyondTheEnd) {
    TempDrives temp;
    // The length 3 is given because a string built from the bare literal would stop at the NUL.
    // The NUL must be part of the file to show that it is kept as data.
    temp.write('B', "R.DAT", "abcdefgh" + std::string("ij\0", 3));  // two and a half records
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "R.DAT", OpenMode::Random, 4), 0);
    std::string record;
    ASSERT_EQ(d.readRecordInPlace(1, 1, record), 0);
    EXPECT_EQ(record, "abcd");
    // Remembered to check that later reads fill the same buffer. A caller may then keep a pointer
    // into the record across successful reads of the same length.
    const char* storage = record.data();
    struct Case {
        std::int64_t number;
        char padding;
        std::string expected;
    };
    // With 4-byte records, record 3 covers bytes 8 to 11, and the file ends after byte 10. The
    // file's own NUL therefore stays and only the fourth byte becomes '#'. Record 4 lies wholly
    // beyond the end and is all padding, and record 1 shows that reading can go back afterwards.
    for (const Case& c : {Case{2, ' ', "efgh"}, Case{3, '#', std::string("ij\0#", 4)},
                          Case{4, ' ', "    "}, Case{1, ' ', "abcd"}}) {
        ASSERT_EQ(d.readRecordInPlace(1, c.number, record, c.padding), 0) << c.number;
        EXPECT_EQ(record, c.expected) << c.number;
        EXPECT_EQ(record.data(), storage) << c.number;
    }
    // After a failure nothing of an earlier record is left to be taken for this one.
    EXPECT_EQ(d.readRecordInPlace(1, 0, record), error::BadRecordNumber);
    EXPECT_EQ(record, "");
    DriveFaults faults;
    faults.failReads = true;
    d.setFaults('B', faults);
    // The record is empty after the failure above, so it is filled again; otherwise the last check
    // would pass even if a device error left the string alone.
    record = "abcd";
    EXPECT_EQ(d.readRecordInPlace(1, 1, record), error::DeviceIo);
    EXPECT_EQ(record, "");
}

TEST(Drives, RecordsBeyondTheEndReadAsPadding) {
    TempDrives temp;
    temp.write('B', "CNT.DAT", std::string("\x05\x00\x07", 3));  // one and a half records
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "CNT.DAT", OpenMode::Random, 2), 0);
    std::string record;
    // Record 2 covers bytes 2 and 3, of which only the first exists. The padding asked for, NUL,
    // fills the second in place of the default blank.
    ASSERT_EQ(d.readRecord(1, 2, record, '\0'), 0);
    EXPECT_EQ(record, std::string("\x07\x00", 2));
    // Reading far beyond the end is not an error: it returns 0 and a full-length record of blanks.
    // A caller who must know whether a record exists has to compare with recordCount.
    ASSERT_EQ(d.readRecord(1, 9, record), 0);
    EXPECT_EQ(record, "  ");
    std::int64_t count = 0;
    ASSERT_EQ(d.recordCount(1, count), 0);
    // A partial last record counts as one: 3 bytes at 2 bytes a record give 2, not 1.
    EXPECT_EQ(count, 2);
    // Reading changes nothing on disk.
    d.closeAll();
    EXPECT_EQ(temp.read('B', "CNT.DAT"), std::string("\x05\x00\x07", 3));
}

TEST(Drives, NamesMatchWithoutCaseAndNewFilesKeepTheirSpelling) {
    TempDrives temp;
    temp.write('A', "reghub.prg", "program");
    Drives& d = temp.drives();
    EXPECT_EQ(d.exists('A', "REGHUB.PRG"), 0);
    std::filesystem::path path;
    // The drive letter is matched without case too. The path carries the spelling found on disk,
    // not the one asked for, so it can be handed to host functions as it is.
    ASSERT_EQ(d.resolve('a', "RegHub.Prg", path), 0);
    EXPECT_EQ(path.filename(), "reghub.prg");

    // Rewriting a file keeps its one directory entry.
    ASSERT_EQ(d.open(1, 'A', "REGHUB.PRG", OpenMode::Output), 0);
    ASSERT_EQ(d.print(1, "new"), 0);
    ASSERT_EQ(d.close(1), 0);
    EXPECT_EQ(allEntries(temp.directory('A')), std::vector<std::string>{"reghub.prg"});
    EXPECT_EQ(temp.read('A', "reghub.prg"), "new\r\n");

    // Both opens create the file even though nothing is written before the close.
    ASSERT_EQ(d.open(1, 'A', "New.Txt", OpenMode::Append), 0);
    ASSERT_EQ(d.close(1), 0);
    ASSERT_EQ(d.open(1, 'A', "Rand.Dat", OpenMode::Random, 4), 0);
    ASSERT_EQ(d.close(1), 0);
    // The helper sorts by byte value, which puts capitals before small letters, so reghub.prg
    // comes last.
    EXPECT_EQ(allEntries(temp.directory('A')),
              (std::vector<std::string>{"New.Txt", "Rand.Dat", "reghub.prg"}));
}

TEST(Drives, AnExactSpellingWinsOverOtherCases) {
    TempDrives temp;
    // Needs a host file system that tells the two spellings apart; otherwise the second write
    // would go to the first file.
    temp.write('B', "memo.dat", "lower");
    temp.write('B', "MEMO.DAT", "upper");
    Drives& d = temp.drives();
    std::string line;
    ASSERT_EQ(d.open(1, 'B', "MEMO.DAT", OpenMode::Input), 0);
    ASSERT_EQ(d.readLine(1, line), 0);
    EXPECT_EQ(line, "upper");
    ASSERT_EQ(d.close(1), 0);
    ASSERT_EQ(d.open(1, 'B', "memo.dat", OpenMode::Input), 0);
    ASSERT_EQ(d.readLine(1, line), 0);
    EXPECT_EQ(line, "lower");
}

TEST(Drives, BadNamesAreRefusedBeforeTheDiskIsTouched) {
    // Covers each way a name can fail: empty or blank, with a path or drive separator, more than
    // eight characters before the dot or three after it, a second dot, an empty part on either
    // side of the dot, a blank inside or in front, punctuation that is not allowed, control
    // characters and bytes outside ASCII.
    const std::vector<std::string> bad = {
        "",        "   ",         "A/B",    "A\\B",   "..",   ".",         "C:X.DAT",
        "../X",    "NINECHARS.X", "A.LONG", "A.B.C",  "X.",   ".HIDDEN",   "TAB\tX",
        "NL\nX",   "A*.DAT",      "A?.DAT", "SP ACE", "A\"B", "A<B",       "A|B",
        "A+B",     "A,B",         "A;B",    "A=B",    "A[B]", "\x80X.DAT", std::string("A\0B", 3),
        " LEAD.X", "X\x7f"};
    TempDrives temp;
    // Even an empty drive reports the name first.
    temp.drives().setFaults('B', DriveFaults{true, false, std::nullopt, false});
    Drives& d = temp.drives();
    for (const auto& name : bad) {
        // PrintToString escapes control characters, so names with a tab, a newline or a NUL stay
        // readable in a failure message.
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_FALSE(Drives::validName(name));
        EXPECT_EQ(d.open(1, 'B', name, OpenMode::Output), error::BadFileName);
        // Drive A has no fault, so here the name is all that stands in the way: a random open with
        // a valid name would create a file. The directory is checked to be empty after the loop
        // for this reason.
        EXPECT_EQ(d.open(1, 'A', name, OpenMode::Random, 8), error::BadFileName);
        EXPECT_EQ(d.exists('A', name), error::BadFileName);
        EXPECT_EQ(d.remove('A', name), error::BadFileName);
        EXPECT_EQ(d.rename('A', name, "OK.DAT"), error::BadFileName);
        EXPECT_EQ(d.rename('A', "OK.DAT", name), error::BadFileName);
    }
    EXPECT_TRUE(allEntries(temp.directory('A')).empty());
    // TRANSACT.DAT is at the limit of eight and three characters. Blanks at the end are accepted,
    // while the list above refuses them in front and inside.
    for (const std::string good :
         {"A", "TRANSACT.DAT", "reghub.prg", "HF1.EXE", "A-1_$.~X~", "(X)!.{}", "FOO.PRG   "}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(Drives::validName(good));
    }
}

TEST(Drives, BlankPaddedNamesMeanTheNameWithoutBlanks) {
    TempDrives temp;
    temp.write('A', "FOO.PRG", "x");
    // The name is padded to twelve characters, the length of the longest valid name with its dot.
    EXPECT_EQ(temp.drives().exists('A', "FOO.PRG     "), 0);
}

TEST(Drives, OutputReplacesTheOldFileOnlyOnClose) {
    TempDrives temp;
    temp.write('B', "MEMO.DAT", "old\r\n");
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "MEMO.DAT", OpenMode::Output), 0);
    ASSERT_EQ(d.writeQuoted(1, "line, one"), 0);
    ASSERT_EQ(d.print(1, "two", false), 0);
    // On an output channel a commit succeeds but does not yet put the new text in place; the old
    // content is still what a reader of the name gets. Only close makes the change.
    ASSERT_EQ(d.commit(1), 0);
    EXPECT_EQ(temp.read('B', "MEMO.DAT"), "old\r\n");
    std::vector<std::string> names;
    ASSERT_EQ(d.list('B', names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"MEMO.DAT"});  // the temporary is hidden
    ASSERT_EQ(d.close(1), 0);
    // writeQuoted adds the quotes and a line end, while print with false as its last argument adds
    // none, so the file stops right after "two".
    EXPECT_EQ(temp.read('B', "MEMO.DAT"), "\"line, one\"\r\ntwo");
    EXPECT_EQ(allEntries(temp.directory('B')), std::vector<std::string>{"MEMO.DAT"});
    // Replacing a file gives it owner-only permissions, whatever mode the old file had.
    EXPECT_EQ(permissions(temp.directory('B') / "MEMO.DAT"), 0600u);
}

TEST(Drives, AFailedOutputWriteKeepsTheOldFile) {
    TempDrives temp;
    temp.write('B', "PAYER.INF", "old payer\r\n");
    Drives& d = temp.drives();
    DriveFaults full;
    // The first line is 10 characters plus CR LF, exactly 12 bytes, so a write that just reaches
    // the limit still succeeds and the next one fails.
    full.fullAfterBytes = 12;
    d.setFaults('B', full);
    ASSERT_EQ(d.open(1, 'B', "PAYER.INF", OpenMode::Output), 0);
    ASSERT_EQ(d.print(1, "first line"), 0);  // 12 bytes with CR LF
    EXPECT_EQ(d.print(1, "x"), error::DiskFull);
    d.clearFaults('B');
    EXPECT_EQ(d.print(1, "x"), error::DiskFull);  // the file stays failed
    // The close has to report the failure, since it is the step that would have put the new file
    // in place. The channel's temporary file is removed as well, which the directory check below
    // shows.
    EXPECT_EQ(d.close(1), error::DiskFull);
    EXPECT_EQ(temp.read('B', "PAYER.INF"), "old payer\r\n");
    EXPECT_EQ(allEntries(temp.directory('B')), std::vector<std::string>{"PAYER.INF"});
}

TEST(Drives, AnOutputFileNeverClosedLeavesTheOldFile) {
    TempDrives temp;
    temp.write('B', "ALCAT.DAT", "old\r\n");
    {
        // A Drives object of its own is used so that it is destroyed at the end of this block with
        // the channel still open. The one inside temp lives until the end of the test, too late
        // for the checks.
        Drives d;
        d.map('B', temp.directory('B'));
        ASSERT_EQ(d.open(1, 'B', "ALCAT.DAT", OpenMode::Output), 0);
        ASSERT_EQ(d.print(1, "half"), 0);
    }
    EXPECT_EQ(temp.read('B', "ALCAT.DAT"), "old\r\n");
    EXPECT_EQ(allEntries(temp.directory('B')), std::vector<std::string>{"ALCAT.DAT"});
}

TEST(Drives, AppendAddsToTheEndOrCreatesTheFile) {
    TempDrives temp;
    temp.write('B', "LOG.TXT", "a\r\n");
    Drives& d = temp.drives();
    // The name is matched without case, so the line goes to the existing LOG.TXT and no second
    // file is made.
    ASSERT_EQ(d.open(1, 'B', "log.txt", OpenMode::Append), 0);
    ASSERT_EQ(d.print(1, "b"), 0);
    ASSERT_EQ(d.close(1), 0);
    EXPECT_EQ(temp.read('B', "LOG.TXT"), "a\r\nb\r\n");

    ASSERT_EQ(d.open(1, 'B', "NEW.TXT", OpenMode::Append), 0);
    ASSERT_EQ(d.writeQuoted(1, "x"), 0);
    ASSERT_EQ(d.commit(1), 0);
    ASSERT_EQ(d.close(1), 0);
    EXPECT_EQ(temp.read('B', "NEW.TXT"), "\"x\"\r\n");
    EXPECT_EQ(permissions(temp.directory('B') / "NEW.TXT"), 0600u);
}

TEST(Drives, ACommittedBatchSurvivesAFullDisk) {
    TempDrives temp;
    Drives& d = temp.drives();
    DriveFaults full;
    // That is 90 bytes: five records of 16 take 80 and leave 10, too little for the sixth.
    full.fullAfterBytes = 5 * 16 + 10;
    d.setFaults('B', full);
    ASSERT_EQ(d.open(1, 'B', "TRANSACT.DAT", OpenMode::Random, 16), 0);
    for (int n = 1; n <= 5; ++n) ASSERT_EQ(d.writeRecord(1, n, "record " + std::to_string(n)), 0);
    ASSERT_EQ(d.commit(1), 0);
    EXPECT_EQ(d.writeRecord(1, 6, "record 6"), error::DiskFull);
    // A failed record write is reported at once and does not spoil the close, unlike on an output
    // channel, where the failure stays until the close returns it.
    EXPECT_EQ(d.close(1), 0);
    std::string expected;
    for (int n = 1; n <= 5; ++n) {
        std::string record = "record " + std::to_string(n);
        // Builds by hand the blanks that writeRecord adds, so the comparison covers the whole file
        // and would show a fragment of record 6.
        record.resize(16, ' ');
        expected += record;
    }
    EXPECT_EQ(temp.read('B', "TRANSACT.DAT"), expected);  // nothing of record 6
    EXPECT_EQ(permissions(temp.directory('B') / "TRANSACT.DAT"), 0600u);
}

TEST(Drives, SequentialItemsAndLines) {
    TempDrives temp;
    // One file holds the awkward cases: a comma inside quotes, blanks around items, an empty line,
    // and bytes after the end-of-text mark 0x1A.
    temp.write('B', "TRCAT.DAT", "\"FOOD, HOME\" , 12\r\n  rent  \r\nlast line\r\n\r\n\x1a junk");
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "TRCAT.DAT", OpenMode::Input), 0);
    std::string item;
    ASSERT_EQ(d.readItem(1, item), 0);
    // The quotes are dropped and the comma between them does not split the item. The blank before
    // the separating comma belongs to neither item.
    EXPECT_EQ(item, "FOOD, HOME");
    ASSERT_EQ(d.readItem(1, item), 0);
    EXPECT_EQ(item, "12");
    ASSERT_EQ(d.readItem(1, item), 0);
    EXPECT_EQ(item, "rent");
    EXPECT_FALSE(d.atEnd(1));
    // Reading an item has also taken the line end after it; otherwise this readLine would return
    // the empty rest of the "rent" line.
    ASSERT_EQ(d.readLine(1, item), 0);
    EXPECT_EQ(item, "last line");
    EXPECT_TRUE(d.atEnd(1));  // only a blank line and the end-of-text mark remain
    EXPECT_EQ(d.readItem(1, item), error::InputPastEnd);
}

TEST(Drives, AFailingReadOnAnOpenChannel) {
    TempDrives temp;
    temp.write('B', "SEQ.TXT", "a,b\r\n");
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "SEQ.TXT", OpenMode::Input), 0);
    DriveFaults failReads;
    failReads.failReads = true;
    d.setFaults('B', failReads);
    std::string item;
    EXPECT_EQ(d.readItem(1, item), error::DeviceIo);
    EXPECT_EQ(d.readLine(1, item), error::DeviceIo);
    d.clearFaults('B');
    // A failed read uses up nothing: once the fault is cleared, the channel goes on with the first
    // item, which neither failing call had skipped.
    ASSERT_EQ(d.readItem(1, item), 0);
    EXPECT_EQ(item, "a");
}

TEST(Drives, EmptyDrivesAndInsertingADisk) {
    TempDrives temp;
    Drives& d = temp.drives();
    EXPECT_EQ(d.open(1, 'C', "X.DAT", OpenMode::Random, 4), error::DiskNotReady);  // unmapped
    EXPECT_EQ(d.open(1, 'E', "X.DAT", OpenMode::Random, 4), error::DiskNotReady);  // no drive E
    // Mapping a directory that does not exist is accepted. The error comes with the first use, and
    // a random open, which creates a missing file, must not create the directory.
    d.map('D', temp.root() / "nowhere");
    EXPECT_EQ(d.open(1, 'D', "X.DAT", OpenMode::Random, 4), error::DiskNotReady);
    EXPECT_FALSE(std::filesystem::exists(temp.root() / "nowhere"));

    temp.write('B', "GENERAL.INF", "x");
    temp.eject('B');
    EXPECT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Input), error::DiskNotReady);
    temp.insert('B');
    // The same channel opens at once after the disk is back, so the failed attempts have not left
    // it in use.
    EXPECT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Input), 0);
    // The result is tested before it is dereferenced, because a drive may have no directory.
    ASSERT_TRUE(d.directory('b'));
    EXPECT_EQ(*d.directory('b'), temp.directory('B'));
}

TEST(Drives, ListRemoveAndRename) {
    TempDrives temp;
    temp.write('B', "b.dat", "1");
    temp.write('B', "A.DAT", "2");
    temp.write('B', "C.DAT", "3");
    temp.write('B', ".hidden", "4");
    std::filesystem::create_directory(temp.directory('B') / "SUBDIR");
    Drives& d = temp.drives();
    std::vector<std::string> names;
    ASSERT_EQ(d.list('B', names), 0);
    // The order ignores case: by byte value, C.DAT would come before b.dat. The hidden file and
    // the directory are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"A.DAT", "b.dat", "C.DAT"}));

    // The target differs in case from C.DAT but means the same file, so the rename would overwrite
    // it and is refused.
    EXPECT_EQ(d.rename('B', "A.DAT", "c.dat"), error::FileAlreadyExists);
    EXPECT_EQ(d.rename('B', "MISSING", "NEW"), error::FileNotFound);
    ASSERT_EQ(d.rename('B', "a.dat", "ASSTLIAB.TMP"), 0);
    EXPECT_EQ(temp.read('B', "ASSTLIAB.TMP"), "2");
    EXPECT_FALSE(temp.exists('B', "A.DAT"));
    // Here the target matches the source itself. That match must not count as an existing file, or
    // a name's spelling could not be changed.
    ASSERT_EQ(d.rename('B', "b.dat", "B.DAT"), 0);  // a change of case only
    EXPECT_TRUE(temp.exists('B', "B.DAT"));

    EXPECT_EQ(d.remove('B', "MISSING"), error::FileNotFound);
    ASSERT_EQ(d.open(1, 'B', "C.DAT", OpenMode::Random, 1), 0);
    // The check for open files ignores case too: the file was opened as C.DAT. Once the channel is
    // closed, the same call succeeds.
    EXPECT_EQ(d.remove('B', "c.dat"), error::FileAlreadyOpen);
    ASSERT_EQ(d.close(1), 0);
    ASSERT_EQ(d.remove('B', "c.dat"), 0);
    EXPECT_EQ(d.exists('B', "C.DAT"), error::FileNotFound);
}

TEST(Drives, ReplaceTakesTheOldFilesPlaceInOneStep) {
    TempDrives temp;
    temp.write('B', "asstliab.dat", "old");
    temp.write('B', "ASSTLIAB.TMP", "new");
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "ASSTLIAB.DAT", OpenMode::Random, 1), 0);
    // The file to be replaced is open, in another spelling than its entry on disk. Swapping it now
    // would leave the channel on a file that no longer has a name.
    EXPECT_EQ(d.replace('B', "ASSTLIAB.TMP", "ASSTLIAB.DAT"), error::FileAlreadyOpen);
    ASSERT_EQ(d.close(1), 0);
    ASSERT_EQ(d.replace('B', "ASSTLIAB.TMP", "ASSTLIAB.DAT"), 0);
    // The existing name keeps its spelling; the temporary file is gone.
    EXPECT_EQ(temp.read('B', "asstliab.dat"), "new");
    std::vector<std::string> names;
    ASSERT_EQ(d.list('B', names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"asstliab.dat"});
    // The first replace used up its source, so repeating it reports a missing file and leaves the
    // target alone.
    EXPECT_EQ(d.replace('B', "ASSTLIAB.TMP", "ASSTLIAB.DAT"), error::FileNotFound);
    // Without a file to replace it is a plain rename.
    temp.write('B', "X.TMP", "x");
    ASSERT_EQ(d.replace('B', "X.TMP", "X.DAT"), 0);
    EXPECT_EQ(temp.read('B', "X.DAT"), "x");
    EXPECT_EQ(d.replace('B', "../X.DAT", "Y.DAT"), error::BadFileName);
}

TEST(Drives, OnlyRegularFilesAreOpened) {
    TempDrives temp;
    auto dir = temp.directory('B');
    std::filesystem::create_directory(dir / "SUBDIR");
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0600), 0);
    // The link points outside the drive to a file that does not exist, so an open that creates
    // through it would make that file.
    std::filesystem::create_symlink(temp.root() / "elsewhere.dat", dir / "LINK.DAT");
    Drives& d = temp.drives();
    EXPECT_EQ(d.exists('B', "SUBDIR"), error::FileNotFound);
    for (OpenMode mode : {OpenMode::Input, OpenMode::Output, OpenMode::Append, OpenMode::Random}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // An open says that the name is there but cannot be used as a file, while exists above
        // reports the same directory as not found.
        EXPECT_EQ(d.open(1, 'B', "SUBDIR", mode, 8), error::PathFileAccess);
        EXPECT_EQ(d.open(1, 'B', "PIPE", mode, 8), error::PathFileAccess);  // would block
    }
    // For input the missing target simply means no such file. For random access, which would
    // create it, the link is refused, and the last line checks that nothing appeared outside.
    EXPECT_EQ(d.open(1, 'B', "LINK.DAT", OpenMode::Input), error::FileNotFound);
    EXPECT_EQ(d.open(1, 'B', "LINK.DAT", OpenMode::Random, 8), error::PathFileAccess);
    EXPECT_FALSE(std::filesystem::exists(temp.root() / "elsewhere.dat"));
}

// A link within the drive is followed, but only to a regular file: its file's kind is known
// only once it is opened, and a pipe there must not hold the open.
TEST(Drives, ALinkToAPipeOrADirectoryIsNotOpened) {
    TempDrives temp;
    const auto dir = temp.directory('B');
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "SUBDIR");
    // The link texts are relative, so they lead to entries of the same directory; being outside
    // the drive is not what gets these links refused.
    std::filesystem::create_symlink("PIPE", dir / "TOPIPE.DAT");
    std::filesystem::create_symlink("SUBDIR", dir / "TODIR.DAT");
    Drives& d = temp.drives();
    // The lower-case spelling has no exact entry and is found by matching without case, so the
    // refusal has to hold on that way as well.
    for (const char* name : {"TOPIPE.DAT", "topipe.dat", "TODIR.DAT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(d.exists('B', name), error::FileNotFound);
        for (OpenMode mode :
             {OpenMode::Input, OpenMode::Output, OpenMode::Append, OpenMode::Random}) {
            SCOPED_TRACE(static_cast<int>(mode));
            EXPECT_EQ(d.open(1, 'B', name, mode, 8), error::PathFileAccess);
            EXPECT_FALSE(d.isOpen(1));
        }
    }
    // An output open must not have swapped the link for a new regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "TOPIPE.DAT"));
}

// What a look-up finds is the directory as it is at that call: nothing learnt at one open
// decides the next.
TEST(Drives, EachLookUpSeesTheDirectoryAsItIsNow) {
    TempDrives temp;
    const auto dir = temp.directory('B');
    const auto outside = temp.root() / "outside.dat";
    {
        std::ofstream(outside, std::ios::binary) << "KEEP";
    }
    Drives& d = temp.drives();

    // A file of the drive replaced by a link out of it between two opens.
    temp.write('B', "GENERAL.INF", "own!");
    ASSERT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Random, 4), 0);
    ASSERT_EQ(d.close(1), 0);
    std::filesystem::remove(dir / "GENERAL.INF");
    std::filesystem::create_symlink(outside, dir / "GENERAL.INF");
    EXPECT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Random, 4), error::PathFileAccess);
    EXPECT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Append), error::PathFileAccess);
    // Reading through a link that leaves the drive is allowed; only the modes that can write are
    // refused.
    ASSERT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Input), 0);
    ASSERT_EQ(d.close(1), 0);
    // ... and back: the drive's own file is written again.
    std::filesystem::remove(dir / "GENERAL.INF");
    // The removal above takes away the link and not the file it leads to, so this creates a new
    // regular file in the drive's directory.
    temp.write('B', "GENERAL.INF", "own!");
    ASSERT_EQ(d.open(1, 'B', "GENERAL.INF", OpenMode::Random, 4), 0);
    ASSERT_EQ(d.writeRecord(1, 1, "new!"), 0);
    ASSERT_EQ(d.close(1), 0);
    EXPECT_EQ(temp.read('B', "GENERAL.INF"), "new!");

    // A name found in no spelling, then created in another spelling, then removed.
    EXPECT_EQ(d.exists('B', "TRANSACT.JNL"), error::FileNotFound);
    temp.write('B', "transact.jnl", "journal");
    EXPECT_EQ(d.exists('B', "TRANSACT.JNL"), 0);
    ASSERT_EQ(d.open(1, 'B', "TRANSACT.JNL", OpenMode::Input), 0);
    std::string line;
    ASSERT_EQ(d.readLine(1, line), 0);
    EXPECT_EQ(line, "journal");
    ASSERT_EQ(d.close(1), 0);
    // A spelling nearer the exact one, created later, is the one found.
    temp.write('B', "TRANSACT.JNL", "exact");
    ASSERT_EQ(d.open(1, 'B', "TRANSACT.JNL", OpenMode::Input), 0);
    ASSERT_EQ(d.readLine(1, line), 0);
    EXPECT_EQ(line, "exact");
    ASSERT_EQ(d.close(1), 0);
    std::filesystem::remove(dir / "TRANSACT.JNL");
    // Both spellings have to go, since either one alone would still be found under the name asked
    // for.
    std::filesystem::remove(dir / "transact.jnl");
    EXPECT_EQ(d.exists('B', "TRANSACT.JNL"), error::FileNotFound);
    EXPECT_EQ(d.open(1, 'B', "TRANSACT.JNL", OpenMode::Input), error::FileNotFound);
}

// One read of the directory tells that none of a few names is there in any spelling, nor a
// temporary of a whole-file write of one; whatever cannot be told so is "not known".
TEST(Drives, OneReadTellsThatNoneOfSomeNamesIsThere) {
    // Each entry is the only file on the drive, and the flag is the expected answer; the empty
    // name stands for an empty directory. A temporary is known by a leading dot, the name and a
    // further suffix, so .TRANSACT.JNL.a1B2c3 counts as TRANSACT.JNL. TRANSACT.NEWER merely begins
    // like a name asked for and does not count.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"TRANSACT.DAT", true},
        {".TRANSACT.DAT.a1B2c3", true},  // another file's temporary
        {"TRANSACT.NEWER", true},
        {"TRANSACT.JNL", false},
        {"transact.new", false},
        {".TRANSACT.JNL.a1B2c3", false},
        {".Transact.New.x9y8z7", false},
    };
    for (const auto& [entry, none] : cases) {
        SCOPED_TRACE(entry);
        TempDrives temp;
        if (*entry != 0) temp.write('B', entry, "x");
        // The second name ends in a blank, which must be dropped before comparing, or transact.new
        // would be missed.
        EXPECT_EQ(temp.drives().holdsNoneOf('B', {"TRANSACT.JNL", "TRANSACT.NEW "}), none);
    }
    TempDrives temp;
    std::filesystem::create_directory(temp.directory('B') / "TRANSACT.JNL");
    EXPECT_FALSE(temp.drives().holdsNoneOf('B', {"TRANSACT.JNL"}));  // not a file, but there
    // False also covers the cases where the directory could not be read, so a caller may act on
    // true alone; false does not mean that a file is there.
    temp.drives().map('C', temp.root() / "gone");
    EXPECT_FALSE(temp.drives().holdsNoneOf('C', {"TRANSACT.JNL"}));
    EXPECT_FALSE(temp.drives().holdsNoneOf('E', {"TRANSACT.JNL"}));
    DriveFaults faults;
    faults.notReady = true;
    temp.drives().setFaults('A', faults);
    EXPECT_FALSE(temp.drives().holdsNoneOf('A', {"TRANSACT.JNL"}));
}

// A drive whose directory has gone (or is a file) holds no disk, whatever the operation, and
// also when the drive is write-protected.
TEST(Drives, ADirectoryThatIsNotThereIsAnEmptyDrive) {
    for (bool fileInItsPlace : {false, true}) {
        for (bool writeProtected : {false, true}) {
            // Two digits name the combination: "01" is a missing directory on a protected drive.
            SCOPED_TRACE(std::to_string(fileInItsPlace) + std::to_string(writeProtected));
            TempDrives temp;
            Drives& d = temp.drives();
            const auto gone = temp.root() / "gone";
            if (fileInItsPlace) std::ofstream(gone) << "x";
            d.map('C', gone);
            DriveFaults faults;
            faults.writeProtected = writeProtected;
            // With protection set, the writing operations have two reasons to fail. The missing
            // disk must win, so PermissionDenied is wrong in all of these checks.
            d.setFaults('C', faults);
            for (OpenMode mode :
                 {OpenMode::Input, OpenMode::Output, OpenMode::Append, OpenMode::Random})
                EXPECT_EQ(d.open(1, 'C', "X.DAT", mode, 8), error::DiskNotReady);
            EXPECT_EQ(d.exists('C', "X.DAT"), error::DiskNotReady);
            EXPECT_EQ(d.remove('C', "X.DAT"), error::DiskNotReady);
            EXPECT_EQ(d.rename('C', "X.DAT", "Y.DAT"), error::DiskNotReady);
            EXPECT_EQ(d.replace('C', "X.DAT", "Y.DAT"), error::DiskNotReady);
            std::vector<std::string> names;
            EXPECT_EQ(d.list('C', names), error::DiskNotReady);
            std::filesystem::path path;
            EXPECT_EQ(d.resolve('C', "X.DAT", path), error::DiskNotReady);
            EXPECT_EQ(d.linkOutside('C', "X.DAT", path), error::DiskNotReady);
            // None of the operations may have created the directory or removed the file in its
            // place.
            EXPECT_EQ(std::filesystem::exists(gone), fileInItsPlace);
        }
    }
}

// A file of the drive that is a link to a file elsewhere (another user's file, a file of the
// system) is read, but nothing is written through it nor put in its place; a link within the
// drive is the drive's file.
TEST(Drives, NoWriteGoesThroughALinkOutOfTheDrive) {
    TempDrives temp;
    const auto dir = temp.directory('B');
    const auto outside = temp.root() / "outside.dat";
    {
        std::ofstream(outside, std::ios::binary) << "KEEP";
    }
    std::filesystem::create_symlink(outside, dir / "IMPORTED.DAT");
    // The link text climbs out of the directory and comes back in. It counts as inside because
    // what matters is where the link ends up, not how it is written.
    std::filesystem::create_symlink("../B/OWN.DAT", dir / "INSIDE.DAT");
    temp.write('B', "OWN.DAT", "own!");
    Drives& d = temp.drives();

    std::filesystem::path target;
    // Returns 0 only for a link that leaves the drive, and then fills in the target. The target is
    // compared in canonical form, since the path of the temporary tree may itself contain links.
    ASSERT_EQ(d.linkOutside('B', "imported.dat", target), 0);
    EXPECT_EQ(target, std::filesystem::canonical(outside));
    // A link that stays inside, a plain file and a missing name all give FileNotFound, so this
    // result does not tell whether the name exists.
    EXPECT_EQ(d.linkOutside('B', "INSIDE.DAT", target), error::FileNotFound);
    EXPECT_EQ(d.linkOutside('B', "OWN.DAT", target), error::FileNotFound);
    EXPECT_EQ(d.linkOutside('B', "NONE.DAT", target), error::FileNotFound);

    ASSERT_EQ(d.open(1, 'B', "IMPORTED.DAT", OpenMode::Input), 0);
    std::string line;
    ASSERT_EQ(d.readLine(1, line), 0);
    EXPECT_EQ(line, "KEEP");
    ASSERT_EQ(d.close(1), 0);
    for (OpenMode mode : {OpenMode::Output, OpenMode::Append, OpenMode::Random}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(d.open(1, 'B', "IMPORTED.DAT", mode, 4), error::PathFileAccess);
        EXPECT_FALSE(d.isOpen(1));
    }
    ASSERT_EQ(d.open(1, 'B', "INSIDE.DAT", OpenMode::Append), 0);
    EXPECT_EQ(d.print(1, "more", false), 0);
    ASSERT_EQ(d.close(1), 0);
    // The append went through the inner link to the file behind it, four bytes after the first
    // four.
    EXPECT_EQ(temp.read('B', "OWN.DAT"), "own!more");
    std::ifstream kept(outside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "KEEP");
    // The link itself must still be there: replacing it with a regular file would also leave the
    // outside file untouched, and the check above would not notice.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "IMPORTED.DAT"));
}

TEST(Drives, ReadOnlyFilesStillServeRecordReads) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    TempDrives temp;
    temp.write('A', "REGFIND.DAT", "abcd");
    std::filesystem::permissions(temp.directory('A') / "REGFIND.DAT",
                                 std::filesystem::perms::owner_read);
    Drives& d = temp.drives();
    // The open succeeds with read access alone, so programs that only look up records work on such
    // a file. The refusal comes with the first write.
    ASSERT_EQ(d.open(1, 'A', "REGFIND.DAT", OpenMode::Random, 4), 0);
    std::string record;
    ASSERT_EQ(d.readRecord(1, 1, record), 0);
    EXPECT_EQ(record, "abcd");
    EXPECT_EQ(d.writeRecord(1, 1, "x"), error::PermissionDenied);
}

TEST(Drives, AReadOnlyFileIsNotReplacedWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    TempDrives temp;
    temp.write('B', "TRANSACT.DAT", "old");
    std::filesystem::permissions(temp.directory('B') / "TRANSACT.DAT",
                                 std::filesystem::perms::owner_read);
    // On POSIX, renaming over a file asks for write permission on the directory only, so the
    // file's own mode would not stop a replacement at close. The refusal therefore has to come at
    // the open, before a temporary file is left in the directory.
    EXPECT_EQ(temp.drives().open(1, 'B', "TRANSACT.DAT", OpenMode::Output),
              error::PermissionDenied);
    EXPECT_EQ(temp.read('B', "TRANSACT.DAT"), "old");
    EXPECT_EQ(allEntries(temp.directory('B')), std::vector<std::string>{"TRANSACT.DAT"});
}

TEST(Drives, ABlockOfRecordsIsReadInOneGoUpToTheEndOfTheFile) {
    TempDrives temp;
    temp.write('B', "R.DAT", "aaaabbbbccccdd");  // three records and half of a fourth
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "R.DAT", OpenMode::Random, 4), 0);
    struct Case {
        std::int64_t first, count;
        std::string bytes;
    };
    // No padding is added, unlike with readRecord. Nine records from number 2 would be 36 bytes,
    // but only the 10 up to the end of the file come back. A start beyond the end and a count of 0
    // both give an empty string and status 0, so the caller has to look at the length.
    for (const Case& c : {Case{1, 2, "aaaabbbb"}, Case{2, 9, "bbbbccccdd"}, Case{4, 1, "dd"},
                          Case{5, 3, ""}, Case{1, 0, ""}}) {
        // Old content shows that the string is replaced even when there is nothing to read.
        std::string bytes = "stale";
        ASSERT_EQ(d.readBlock(1, c.first, c.count, bytes), 0) << c.first;
        EXPECT_EQ(bytes, c.bytes) << c.first << " " << c.count;
    }
    std::string bytes;
    EXPECT_EQ(d.readBlock(1, 0, 1, bytes), error::BadRecordNumber);
    DriveFaults failing;
    failing.failReads = true;
    d.setFaults('B', failing);
    EXPECT_EQ(d.readBlock(1, 1, 1, bytes), error::DeviceIo);
}

TEST(Drives, ABlockOfWholeRecordsIsWrittenInOneGoWhereItsFirstRecordLies) {
    TempDrives temp;
    temp.write('B', "R.DAT", "aaaabbbb");
    Drives& d = temp.drives();
    ASSERT_EQ(d.open(1, 'B', "R.DAT", OpenMode::Random, 4), 0);
    // Record 2 starts at byte 4, so the eight bytes cover bytes 4 to 11 and the file grows from 8
    // to 12 bytes.
    EXPECT_EQ(d.writeBlock(1, 2, "xxxxyyyy"), 0);  // over record 2 and past the end
    EXPECT_EQ(d.writeBlock(1, 5, "zzzz"), 0);      // after a gap
    // Three bytes are not a whole number of 4-byte records. The block is refused and not padded as
    // a single record would be.
    EXPECT_EQ(d.writeBlock(1, 1, "abc"), error::IllegalFunctionCall);
    EXPECT_EQ(d.writeBlock(1, 0, "abcd"), error::BadRecordNumber);
    DriveFaults full;
    // Three bytes is one short of the record, so a partial write would show as "qqq" at the start
    // of the file. The final comparison expects "aaaa" there.
    full.fullAfterBytes = 3;
    d.setFaults('B', full);
    EXPECT_EQ(d.writeBlock(1, 1, "qqqq"), error::DiskFull);
    ASSERT_EQ(d.close(1), 0);
    // Record 5 starts at byte 16 while the file ended at 12. The four bytes of record 4 in
    // between, which nobody wrote, read as NUL and not as blanks.
    EXPECT_EQ(temp.read('B', "R.DAT"), std::string("aaaaxxxxyyyy") + std::string(4, '\0') + "zzzz");
}

}  // namespace
}  // namespace homefin
