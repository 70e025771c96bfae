#pragma once
// One print job on a printer device: the pages appended to a file, or fed to the standard input
// of a command started for the job. Every call returns 0 or a device error; a printer that
// cannot be reached, a command that stops reading or a job the command rejects never ends the
// program (a write into a closed pipe does not raise SIGPIPE).

#include <sys/types.h>

#include <memory>
#include <string_view>

#include "platform/printer.h"

namespace homefin {

class PrinterJob {
  public:
    // Starts a job on a target: DeviceTimeout when the file cannot be opened or the command
    // cannot be started.
    static int start(const PrinterTarget& target, std::unique_ptr<PrinterJob>& job);
    // An unfinished job is ended as by finish().
    ~PrinterJob();
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;

    // DeviceFault when the command has stopped reading, DeviceTimeout when it does not take
    // the text in time, DeviceIo for other failures.
    int write(std::string_view bytes);
    // Ends the job: closes the file or the pipe and waits for the command (DeviceFault when it
    // fails, DeviceTimeout when it does not end in time). A second call does nothing.
    int finish();

  private:
    PrinterJob() = default;
    int fd_ = -1;
    pid_t pid_ = -1;
};

}  // namespace homefin
