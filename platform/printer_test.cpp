/*
 * Drives printers through the path a program uses: a device name is mapped with setPrinter, opened
 * on a channel, printed to and closed, and the result is read from the file the job ended in. File
 * and command targets are both covered, then the ways a printer can fail. Closing matters before
 * reading a command's output, because close waits for the command to end.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/drives.h"
#include "platform/error_numbers.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

using testing::TempDrives;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The three errors a printer may give; which of them comes up depends on where the job failed.
bool isDeviceError(int status) {
    return status == error::DeviceTimeout || status == error::DeviceFault ||
           status == error::DeviceIo;
}

PrinterTarget commandPrinter(const std::string& command) {
    PrinterTarget target;
    target.kind = PrinterTarget::Kind::Command;
    target.command = command;
    return target;
}

TEST(Printer, AFilePrinterAppendsEachJob) {
    TempDrives temp;
    Drives& d = temp.drives();
    PrinterTarget target;
    target.file = temp.root() / "printer.txt";
    d.setPrinter("LPT1:", target);

    // Device names match in either case and with or without the colon, so this opens the printer
    // mapped as "LPT1:".
    ASSERT_EQ(d.openDevice(4, "lpt1"), 0);
    ASSERT_EQ(d.print(4, "first job"), 0);
    ASSERT_EQ(d.close(4), 0);
    ASSERT_EQ(d.openDevice(4, "LPT1:"), 0);
    ASSERT_EQ(d.writeQuoted(4, "second"), 0);
    // The false argument leaves out the line end: the expected text stops at the form feed, with
    // no "\r\n" after it.
    ASSERT_EQ(d.print(4, "\x0c", false), 0);
    ASSERT_EQ(d.close(4), 0);
    EXPECT_EQ(readFile(target.file), "first job\r\n\"second\"\r\n\x0c");

    // A printer channel is written, never read.
    ASSERT_EQ(d.openDevice(1, "Lpt1:"), 0);
    std::string record;
    EXPECT_EQ(d.readRecord(1, 1, record), error::BadFileMode);
    EXPECT_EQ(d.readItem(1, record), error::BadFileMode);
    // Channel 1 is still open here, so opening it again is refused.
    EXPECT_EQ(d.openDevice(1, "LPT1:"), error::FileAlreadyOpen);
    EXPECT_EQ(d.openDevice(5, "LPT1:"), error::BadFileNumber);
}

TEST(Printer, ACommandPrinterGetsTheJobOnItsStandardInput) {
    TempDrives temp;
    Drives& d = temp.drives();
    auto out = temp.root() / "job.txt";
    // The two blanks must separate words like one. The -a makes tee append; without it the second
    // job would replace the first.
    d.setPrinter("LPT1:", commandPrinter("tee  -a " + out.string()));
    for (int job = 1; job <= 2; ++job) {
        ASSERT_EQ(d.openDevice(3, "LPT1:"), 0);
        ASSERT_EQ(d.print(3, "job " + std::to_string(job)), 0);
        ASSERT_EQ(d.close(3), 0);  // waits for the command to finish
    }
    EXPECT_EQ(readFile(out), "job 1\r\njob 2\r\n");
}

TEST(Printer, AQuotedArgumentReachesTheCommandAsOneWord) {
    TempDrives temp;
    Drives& d = temp.drives();
    auto out = temp.root() / "office printer.txt";
    d.setPrinter("LPT1:", commandPrinter("tee -a \"" + out.string() + "\""));
    ASSERT_EQ(d.openDevice(3, "LPT1:"), 0);
    ASSERT_EQ(d.print(3, "one job"), 0);
    ASSERT_EQ(d.close(3), 0);
    EXPECT_EQ(readFile(out), "one job\r\n");
    // Had the path been split at its blank, tee would have created a file named "office".
    EXPECT_FALSE(std::filesystem::exists(temp.root() / "office"));
}

TEST(Printer, UnreachablePrintersGiveDeviceErrors) {
    TempDrives temp;
    Drives& d = temp.drives();
    PrinterTarget noDirectory;
    noDirectory.file = temp.root() / "missing" / "printer.txt";
    d.setPrinter("LPT2", noDirectory);
    // The exec fails in the child, whose errno comes back through the report pipe, so the open
    // itself can fail instead of a later print or close.
    d.setPrinter("LPT3:", commandPrinter(temp.root().string() + "/no-such-command"));
    // A command of blanks splits into no words and is refused before a process is started.
    d.setPrinter("PRN", commandPrinter("   "));

    // "LPT9:" and the empty name were never mapped; the other three have targets that cannot be
    // started.
    for (const char* device : {"LPT9:", "", "LPT2:", "LPT3:", "PRN:"}) {
        SCOPED_TRACE(device);
        int status = d.openDevice(1, device);
        EXPECT_TRUE(isDeviceError(status)) << status;
        EXPECT_FALSE(d.isOpen(1));
    }
}

TEST(Printer, ACommandThatFailsOrStopsReadingIsADeviceFault) {
    TempDrives temp;
    Drives& d = temp.drives();
    d.setPrinter("LPT1:", commandPrinter("false"));
    // Opening waits only for the exec to succeed, so the command's failing exit status first shows
    // at close.
    ASSERT_EQ(d.openDevice(1, "LPT1:"), 0);
    d.print(1, "text");  // may or may not reach the pipe before the command ends
    EXPECT_EQ(d.close(1), error::DeviceFault);

    // "true" ends without reading: writes into its pipe must fail, not kill us with SIGPIPE.
    d.setPrinter("LPT1:", commandPrinter("true"));
    ASSERT_EQ(d.openDevice(1, "LPT1:"), 0);
    const std::string page(4096, 'x');
    int status = 0;
    // Early pages may still fit in the pipe before the command has ended, so printing repeats
    // until one fails. The bound of 10000 pages, about 41 MB, keeps the test from running on if no
    // error ever comes.
    for (int i = 0; i < 10000 && status == 0; ++i) status = d.print(1, page);
    EXPECT_EQ(status, error::DeviceFault);
    EXPECT_EQ(d.close(1), 0);  // the command itself succeeded
    // The signal was neither left blocked nor left pending for later.
    sigset_t mask, pending;
    // With a null set the call changes nothing and just reads the current mask.
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&mask, SIGPIPE));
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

}  // namespace
}  // namespace homefin
