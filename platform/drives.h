#pragma once
// Drives A-D mapped to directories, and the files the programs open on them through four
// numbered channels. Every operation returns 0 or an error number (error_numbers.h); nothing
// throws. A drive that is not mapped, or whose directory is missing, is an empty drive: every
// open fails with DiskNotReady.
//
// Names are bare file names ("TRANSACT.DAT"), matched case-insensitively within the drive's
// directory; a new file is created with the name as spelled. A name with a path separator, "..",
// or a character a file name cannot hold is refused with BadFileName before the file system is
// touched. Files and directories are created readable by their owner only.
//
// Random files: record n lies at (n - 1) x record length; a record beyond the end reads as
// padding; a shorter string is padded with blanks when written. Output files are rewritten
// whole: the new text goes to a temporary file that replaces the old one only when the channel
// is closed after every write succeeded (a file its owner made read-only is not replaced).
// Append files and random files are written in place;
// commit() makes what was written durable (a batch is committed before the counter that makes
// it visible is written).

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive_types.h"
#include "platform/printer.h"

namespace homefin {

struct ChannelState;
struct DriveState;

constexpr int kChannelCount = 4;

class Drives {
public:
    Drives();
    ~Drives();
    Drives(const Drives&) = delete;
    Drives& operator=(const Drives&) = delete;

    // Maps drive letter 'A'..'D' (either case) to a directory; unmap makes it an empty drive.
    void map(char letter, const std::filesystem::path& directory);
    void unmap(char letter);
    std::optional<std::filesystem::path> directory(char letter) const;

    void setFaults(char letter, const DriveFaults& faults);
    void clearFaults(char letter) { setFaults(letter, DriveFaults{}); }

    // Named printer devices ("LPT1:"), matched case-insensitively with or without the colon.
    void setPrinter(const std::string& deviceName, const PrinterTarget& target);

    // Opens a file on a drive as channel 1..4. Random mode creates a missing file (record length
    // 1..32767, else IllegalFunctionCall); Input fails with FileNotFound when it is missing and
    // reads the text up to a Ctrl-Z end mark. Blanks after a name are not part of it (fixed-width
    // fields). A channel still open when the Drives object goes away is closed, except that an
    // Output file never closed leaves the old file in place.
    int open(int channel, char drive, std::string_view name, OpenMode mode, int recordLength = 0);
    // Opens a printer device for output as channel 1..4 (starts a print job). An unknown device,
    // a printer file that cannot be opened or a command that cannot be started give
    // DeviceTimeout; closing the channel ends the job (DeviceFault when the command fails).
    int openDevice(int channel, std::string_view deviceName);
    // Closes a channel (an unused channel is fine); an Output file replaces the old one here,
    // unless a write failed: then the old file stays and close returns that write's error.
    int close(int channel);
    void closeAll();
    bool isOpen(int channel) const;

    // Random files. readRecord fills `record` with exactly the record length; bytes beyond the
    // end of the file are `padding`.
    int readRecord(int channel, std::int64_t recordNumber, std::string& record, char padding = ' ');
    // The same into `record`'s own storage, which a reader of many records keeps from call to
    // call (no allocation once it is as long as a record). After a failure `record` is empty.
    int readRecordInPlace(int channel, std::int64_t recordNumber, std::string& record,
                          char padding = ' ');
    int writeRecord(int channel, std::int64_t recordNumber, std::string_view record);
    // Whole records from `recordNumber` on in one write (a batch appended to a register).
    int writeBlock(int channel, std::int64_t recordNumber, std::string_view records);
    // Number of whole or partial records the file holds.
    int recordCount(int channel, std::int64_t& count);
    // `count` consecutive records from `recordNumber` in one read (a register read in large
    // blocks); the block ends where the file ends, so it may be shorter or empty.
    int readBlock(int channel, std::int64_t recordNumber, std::int64_t count, std::string& bytes);

    // Sequential input: one item (ends at a comma or line end; a quoted item may hold commas;
    // surrounding blanks dropped), or one whole line. Reading past the end gives InputPastEnd.
    // atEnd is true once only blanks and line ends remain (no item is left to read).
    int readItem(int channel, std::string& item);
    int readLine(int channel, std::string& line);
    bool atEnd(int channel);

    // Sequential output: `"text"` + CR LF; or the text itself (+ CR LF when `newline`).
    int writeQuoted(int channel, std::string_view text);
    int print(int channel, std::string_view text, bool newline = true);

    // Makes everything written on the channel durable.
    int commit(int channel);

    // Whole-file operations on a drive.
    int exists(char drive, std::string_view name);  // 0 for a file, FileNotFound, a drive error
    int remove(char drive, std::string_view name);  // FileAlreadyOpen while a channel has it
    // FileAlreadyExists when `to` names another file.
    int rename(char drive, std::string_view from, std::string_view to);
    // Puts `from` in the place of `to` in one step: a kill at any moment leaves either the old
    // `to` or the new one, never neither. `to` keeps its spelling when it exists; the caller
    // has made `from` durable first. A `to` its owner made read-only is not replaced.
    int replace(char drive, std::string_view from, std::string_view to);
    int list(char drive, std::vector<std::string>& names);  // file names, sorted
    // The path of an existing file on a drive (case-insensitive match).
    int resolve(char drive, std::string_view name, std::filesystem::path& path);
    // 0 when the name is a symbolic link to a file outside the drive's directory, with that
    // file in `target`; FileNotFound when it is not (or is not there); a drive error. Such a
    // file is read like any other, but every open that could write it fails with
    // PathFileAccess: no program writes through a link out of its drive.
    int linkOutside(char drive, std::string_view name, std::filesystem::path& target);

    // True only when the drive's directory was read and holds none of `names` in any
    // spelling, nor a temporary a whole-file write of one of them left (leftover_temporaries.h):
    // one read of the directory answers for them all. False whenever that is not known (a
    // drive error, a directory that cannot be read): the caller then looks each name up and
    // meets the error there.
    bool holdsNoneOf(char drive, std::initializer_list<std::string_view> names) const;

    // True when a name is a bare file name this layer accepts.
    static bool validName(std::string_view name);

    // The state behind a drive and a channel (platform/drive_channel.h, platform/ only).
    using Channel = ChannelState;
    using Drive = DriveState;

private:
    Drive* drive(char letter);
    const Drive* drive(char letter) const;
    // The channel's state, or null when nothing is open on it (or it is not 1..4).
    Channel* openChannel(int channel) const;
    // The channel of a file open in `mode`: BadFileNumber when nothing is open on it,
    // BadFileMode for a device or a file open in another mode.
    int fileChannel(int channel, OpenMode mode, Channel*& found);
    // The checks a rename and a replace share: both names valid, the drive ready and not
    // write-protected, the source found. Gives its directory, its path and the bare new name.
    int locateMove(char letter, std::string_view from, std::string_view to,
                   std::filesystem::path& directory, std::filesystem::path& source,
                   std::string& bareTo);
    std::array<std::unique_ptr<Channel>, kChannelCount> channels_;
    std::map<char, std::unique_ptr<Drive>> drives_;
    std::map<std::string, PrinterTarget> printers_;
};

}  // namespace homefin
