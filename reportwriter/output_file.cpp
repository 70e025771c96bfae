/*
 * Gathers the bytes of a report and writes them to the writer's channel in large pieces. A failed
 * write is remembered: from then on writing gives false and the disk is left alone until the
 * close. finish has to come last, as it writes the rest and closes the channel.
 */
#include "reportwriter/output_file.h"

#include "common/disk/disk_access.h"
#include "reportwriter/report_host.h"

namespace homefin::report {
namespace {

constexpr std::size_t kWriteSize = 64 * 1024;

}  // namespace

bool OutputFile::write(std::string_view bytes) {
    if (failed_) return false;
    pending_ += bytes;
    return flushIfFull();
}

bool OutputFile::flushIfFull() {
    if (failed_) return false;
    // A buffer of 65536 bytes or more is written whole; a smaller one waits and counts as success.
    return pending_.size() < kWriteSize || flush();
}

bool OutputFile::flush() {
    if (failed_) return false;
    if (!pending_.empty() && !disk::print(context_, kWriterChannel, pending_, false)) {
        failed_ = true;
        context_.state.errorFlag = 0;
    }
    written_ += pending_.size();
    pending_.clear();
    return !failed_;
}

bool OutputFile::finish() {
    if (!failed_) flush();
    if (failed_) {
        // The write already showed its error; the unfinished file is thrown away.
        context_.drives.close(kWriterChannel);
        return false;
    }
    if (!disk::close(context_, kWriterChannel)) {
        failed_ = true;
        context_.state.errorFlag = 0;
    }
    return !failed_;
}

}  // namespace homefin::report
