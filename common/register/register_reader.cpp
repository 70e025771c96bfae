/*
 * Keeps two blocks of the register in memory and goes to the disk only when neither holds the
 * block asked for. `load` turns to the other slot before reading, so the bytes behind the record
 * handed out last are left alone. A failed read is repeated until it succeeds, with a wait, a
 * close and a fresh open between tries.
 */
#include "common/register/register_reader.h"

#include <algorithm>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/register_files.h"
#include "formats/transaction_record.h"

namespace homefin {
namespace {

// 255 records of 128 bytes: 32640 bytes a read.
constexpr int kBlockLength = kRecordsPerBlock * static_cast<int>(kTransactionLength);

}  // namespace

void RegisterReader::open() {
    if (open_) return;
    while (!disk::open(context_, channel_, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                       kBlockLength))
        diskRetryWait(context_);
    open_ = true;
}

void RegisterReader::close() {
    if (!open_) return;
    disk::close(context_, channel_);
    context_.state.errorFlag = 0;
    open_ = false;
    // What was read before may have come from another disk; its bytes stay until they are
    // read over, so the record handed out last still stands.
    for (Block& block : blocks_) block.number = 0;
}

bool RegisterReader::read(Block& block, std::int64_t number) {
    // Cleared before the read, so that a slot partly overwritten by a failed read cannot pass for
    // a held block.
    block.number = 0;
    if (!disk::readRecordInPlace(context_, channel_, number, block.bytes)) return false;
    if (zeroBytes_ == ZeroBytes::AsBlanks && block.bytes.find('\0') != std::string::npos)
        std::replace(block.bytes.begin(), block.bytes.end(), '\0', ' ');
    block.number = number;
    return true;
}

const RegisterReader::Block& RegisterReader::load(std::int64_t number) {
    if (blocks_[recent_].number == number) return blocks_[recent_];
    recent_ = 1 - recent_;
    Block& block = blocks_[recent_];
    // Still held from before: the turn of `recent_` alone is enough, as when a caller goes back
    // one block.
    if (block.number == number) return block;
    open();
    while (!read(block, number)) {
        ++retries_;
        diskRetryWait(context_);
        close();
        open();
    }
    return block;
}

}  // namespace homefin
