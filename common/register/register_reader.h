#pragma once
// Reads the records of TRANSACT.DAT for a program that works through many of them (a search, a
// report, an analysis): the file is read in large blocks of whole records, not one read per
// record, and the block read last is kept, so that records asked for in ascending order cost one
// read per block.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/context/program_context.h"
#include "common/register/record_source.h"
#include "formats/transaction_record.h"

namespace homefin {

// Records per block: the largest record length a random file takes, in whole records.
constexpr int kRecordsPerBlock = 255;

// What the reader hands out for the zero bytes of a gap (a file written beyond its end reads
// zeros where nothing was written): the bytes as stored, or blanks, as beyond the end.
enum class ZeroBytes { AsStored, AsBlanks };

class RegisterReader {
  public:
    RegisterReader(ProgramContext& context, int channel, ZeroBytes zeroBytes = ZeroBytes::AsStored)
        : context_(context), channel_(channel), zeroBytes_(zeroBytes) {}
    RegisterReader(const RegisterReader&) = delete;
    RegisterReader& operator=(const RegisterReader&) = delete;
    ~RegisterReader() { close(); }

    // Opens TRANSACT.DAT on the channel (the data-disk prompt and a retry after a failure).
    void open();
    void close();

    // Record n, 128 characters (blanks beyond the end of the file), in the reader's own storage:
    // it stands through the next call too (a caller may read one record ahead), not longer.
    // A failing read shows the data-disk prompt, opens the file again and reads again.
    std::string_view record(int number) {
        const std::int64_t index = number < 1 ? 0 : number - 1;
        const std::int64_t block = index / kRecordsPerBlock + 1;
        const Block& held = blocks_[recent_].number == block ? blocks_[recent_] : load(block);
        // A block read is always whole: bytes beyond the end of the file are blanks.
        const auto offset = static_cast<std::size_t>(index % kRecordsPerBlock) * kTransactionLength;
        return std::string_view(held.bytes.data() + offset, kTransactionLength);
    }

    // How often a failed read has been asked for again. A caller that must not mix what it read
    // before a disk prompt with what it reads after it (another disk may have gone in) starts
    // its pass again when this grows.
    int retries() const { return retries_; }

  private:
    // The two blocks read last, each read into storage it keeps: the record handed out last is
    // in `blocks_[recent_]`, and a block not held is read into the other one.
    struct Block {
        std::int64_t number = 0;  // 0 for none
        std::string bytes;
    };
    const Block& load(std::int64_t block);
    bool read(Block& block, std::int64_t number);

    ProgramContext& context_;
    int channel_;
    ZeroBytes zeroBytes_;
    bool open_ = false;
    int retries_ = 0;
    Block blocks_[2];
    int recent_ = 0;
};

// One pass over the records of `source` in their order, `visit(number, record)` for each. A read
// that failed and was asked for again (another disk may have gone in) ends the pass: `restart()`
// throws away what it gathered and the pass begins again from the first record, so that nothing
// is counted twice or taken from another disk.
template <typename Restart, typename Visit>
void readSourcePass(RegisterReader& reader, const RecordSource& source, Restart restart,
                    Visit visit) {
    for (;;) {
        const int retries = reader.retries();
        const int count = source.size();
        bool whole = true;
        for (int position = 1; position <= count && whole; ++position) {
            const int number = source.recordNumber(position);
            const std::string_view record = reader.record(number);
            whole = reader.retries() == retries;
            if (whole) visit(number, record);
        }
        if (whole) return;
        restart();
    }
}

}  // namespace homefin
