#pragma once
// A report file being written on the writer's channel, opened for output: its bytes are
// collected and written in large pieces, and the file takes its name only when it is closed
// after every write succeeded, so a report cut short by a full or failing disk never stands on
// the disk as if it were complete (an old file of that name stays as it was).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/context/program_context.h"

namespace homefin::report {

class OutputFile {
  public:
    explicit OutputFile(ProgramContext& context) : context_(context) {}
    // Collects bytes; false once a write has failed (the error box has been shown).
    bool write(std::string_view bytes);
    std::string& buffer() { return pending_; }
    // Writes what is collected when it has grown large.
    bool flushIfFull();
    // Writes the rest and closes the file; false when the file could not be completed.
    bool finish();
    bool failed() const { return failed_; }
    // The bytes of the file so far, written and collected.
    std::uint64_t size() const { return written_ + pending_.size(); }

  private:
    bool flush();
    ProgramContext& context_;
    std::string pending_;
    bool failed_ = false;
    std::uint64_t written_ = 0;
};

}  // namespace homefin::report
