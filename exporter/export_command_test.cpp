// `homefin export` as a user runs it: its arguments, what it refuses and why, and that it never
// writes the data drive, nor leaves half a file where the export was to go.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exporter/books_test_fixture.h"
#include "platform/session_lock.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::CommandRun;
using testing::quoted;
using testing::runCommand;

// Standard error is merged into run.output, so the tests below look for messages and exported text
// in the same string.
CommandRun homefin(const fs::path& home, const std::string& arguments) {
    return testing::homefinCommand(home, arguments);
}

// Every file of the data drive with its bytes.
std::map<std::string, std::string> driveFiles(const fs::path& drive) {
    // Keyed by name, so two snapshots compare equal whatever order the directory is listed in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(drive)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

TEST(ExportCommand, AnswersItsArgumentsAsTheUsageSays) {
    testing::TerminalHome home;
    testing::layBooks(home);
    struct Case {
        const char* arguments;
        int status;
        const char* said;
    };
    // The books are laid first because some cases get past the arguments: ZZ has the right length
    // and fails only against the accounts in GENERAL.INF, while XYZ already fails on its length.
    // 02/30/26 has the right form but is no day of the calendar.
    const Case cases[] = {
        {"export --help", 0, "usage: homefin export ledger|csv|qif"},
        {"export", 1, "usage: homefin export"},
        {"export ods", 1, "the format is ledger, csv or qif, not ods"},
        {"export qif", 1, "name it with --account ID"},
        {"export ledger --from 02/30/26", 1, "--from takes a date MM/DD/YY, not 02/30/26"},
        {"export csv --from 02/01/26 --to 01/01/26", 1, "--to lies before --from"},
        {"export csv --account XYZ", 1, "an account ID has two characters"},
        {"export qif --account ZZ", 1, "GENERAL.INF has no account ZZ"},
        {"export ledger --output", 1, "--output needs a value"},
        {"export ledger --colour", 1, "unknown option --colour"},
    };
    // `said` is only a part of the output, so the wording around it may change. The checks are
    // EXPECTs, so one failing case does not hide those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandRun run = homefin(home.path(), c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
    const CommandRun listed = homefin(home.path(), "--help");
    EXPECT_NE(listed.output.find("homefin export ledger|csv|qif"), std::string::npos);
}

TEST(ExportCommand, ReadsTheDataDriveAndWritesNothingOnIt) {
    testing::TerminalHome home;
    testing::layBooks(home);
    // Taken before the first run, and it holds contents as well as names, so a changed byte shows
    // as surely as a new or lost file.
    const auto before = driveFiles(home.drive('B'));
    for (const char* format : {"ledger", "csv", "qif --account CH"}) {
        const CommandRun run = homefin(home.path(), std::string("export ") + format);
        EXPECT_EQ(run.status, 0) << run.output;
    }
    // The loop below drops a file only if it is new and its name starts with a dot. A new
    // EXPORT.TMP would stay in `after` and fail the comparison, and so would a changed file that
    // was there before.
    auto after = driveFiles(home.drive('B'));
    // The session lock is the one file an export may leave: taking the lock creates it.
    for (auto it = after.begin(); it != after.end();)
        it = before.count(it->first) || it->first[0] != '.' ? std::next(it) : after.erase(it);
    EXPECT_EQ(after, before);

    // Nor is the output let onto the data drive.
    const CommandRun onDrive =
        homefin(home.path(), "export ledger --output " + quoted(home.drive('B') / "TRANSACT.DAT"));
    EXPECT_EQ(onDrive.status, 1) << onDrive.output;
    EXPECT_NE(onDrive.output.find("writes nothing on the data drive"), std::string::npos);
    // The message alone would not do: a refusal that came after the file was opened for writing
    // could already have emptied it.
    EXPECT_EQ(driveFiles(home.drive('B'))["TRANSACT.DAT"], before.at("TRANSACT.DAT"));
    // Nor through a link elsewhere that names a file of the drive.
    const fs::path link = home.path() / "books.journal";
    // The link's own path lies outside the drive, so only following it to its target shows that
    // the output would land on the register.
    fs::create_symlink(home.drive('B') / "TRANSACT.DAT", link);
    const CommandRun throughLink = homefin(home.path(), "export ledger --output " + quoted(link));
    EXPECT_EQ(throughLink.status, 1) << throughLink.output;
    EXPECT_EQ(driveFiles(home.drive('B'))["TRANSACT.DAT"], before.at("TRANSACT.DAT"));
}

// The three refusals share one home, and each obstacle is cleared before the last run, which must
// succeed. The statuses differ: 1 for the waiting batch and the link, 2 for a drive in use.
TEST(ExportCommand, RefusesAWaitingBatchALinkOutOfTheDriveAndASessionsDrive) {
    testing::TerminalHome home;
    testing::layBooks(home);

    // The text need not be a valid batch, because readExportBooks only asks whether the file
    // exists.
    home.write('B', "TRANSACT.JNL", "a batch a kill left");
    CommandRun run = homefin(home.path(), "export ledger");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("TRANSACT.JNL holds a batch"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(home.drive('B') / "TRANSACT.JNL"));  // left for the suite to finish
    fs::remove(home.drive('B') / "TRANSACT.JNL");

    const fs::path outside = home.path() / "elsewhere.DAT";
    // The list is moved, not deleted, so the link leads to a readable file and the refusal can
    // only come from where it points.
    fs::rename(home.drive('B') / "TRCAT.DAT", outside);
    fs::create_symlink(outside, home.drive('B') / "TRCAT.DAT");
    run = homefin(home.path(), "export csv");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("TRCAT.DAT on the data drive is a link to"), std::string::npos)
        << run.output;
    // This removes the link, not the file it names. The list is not put back, so the successful
    // run at the end also shows that an export works without TRCAT.DAT.
    fs::remove(home.drive('B') / "TRCAT.DAT");

    // The test process itself holds the lock while the child runs. Closing the descriptor further
    // down gives it up, and the same command then succeeds.
    int lock = -1;
    ASSERT_EQ(takeSessionLock(home.drive('B'), lock), "");
    run = homefin(home.path(), "export csv");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("in use"), std::string::npos) << run.output;
    ::close(lock);
    run = homefin(home.path(), "export csv");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ExportCommand, AnOutputThatIsALinkOrAPipeStaysWhatItIs) {
    testing::TerminalHome home;
    testing::layBooks(home);
    // A link: the file it names gets the export, the link stays a link.
    const fs::path target = home.path() / "journals" / "books.journal";
    // Opening an ofstream does not create missing directories, so the parent has to be there
    // first.
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "old\n";
    const fs::path link = home.path() / "books.journal";
    fs::create_symlink(target, link);
    CommandRun run = homefin(home.path(), "export ledger --output " + quoted(link));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_symlink(link));
    std::ifstream journal(target);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(journal), {}).find("Opening balance"),
              std::string::npos);

    // A pipe (as /dev/stdout or /dev/null would be a device): written into, never replaced.
    const fs::path pipe = home.path() / "pipe";
    // Opening a pipe for writing normally waits for a reader, so cat is started in the background
    // before the export. Without it the export could wait for ever.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path received = home.path() / "received";
    runCommand("cat " + quoted(pipe) + " > " + quoted(received) + " &");
    run = homefin(home.path(), "export csv --output " + quoted(pipe));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_fifo(pipe));
    // cat may still be copying when the export has ended, so this waits up to 50 times 20 ms, one
    // second, for the first bytes to arrive.
    for (int wait = 0; wait < 50 && fs::file_size(received) == 0; ++wait) ::usleep(20000);
    std::ifstream rows(received);
    // rfind with position 0 tests only the start of the text, so this holds even if the later rows
    // are still on their way.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(rows), {}).rfind("record,account", 0), 0u);

    // A directory as output ends with status 2, unlike the refused outputs on the data drive,
    // which end with 1.
    run = homefin(home.path(), "export csv --output " + quoted(home.path()));
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("is a directory"), std::string::npos) << run.output;
}

TEST(ExportCommand, AFullDiskLeavesTheFileItReplacesWhole) {
    testing::TerminalHome home;
    testing::layBooks(home);
    const fs::path file = home.path() / "books.journal";
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the export starts. Its 21 bytes fit under the limit of 100 set below; the export has to be
    // longer than that for the write to fail.
    std::ofstream(file) << "last month's journal\n";
    CommandRun run;
    {
        // A real fault: the file may not grow past 100 bytes (the child inherits the limit).
        testing::FileSizeLimit limit(100);
        run = homefin(home.path(), "export ledger --output " + quoted(file));
    }
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("the disk is full"), std::string::npos) << run.output;
    std::ifstream in(file);
    // The old text survives only if the export leaves the file alone until the new text has been
    // written in full.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "last month's journal\n");
    // Nor may a partly written file stay beside it: no name in the directory may start with
    // .books.journal. after the failed run.
    for (const auto& entry : fs::directory_iterator(home.path()))
        EXPECT_NE(entry.path().filename().string().rfind(".books.journal.", 0), 0u)
            << entry.path();
}

}  // namespace
}  // namespace homefin
