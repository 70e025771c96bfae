/*
 * Serves single records out of one held block: the record number selects the block, and the disk
 * is read only when that block is not the one in the buffer.
 */
#include "programs/regcat/register_blocks.h"

#include "common/disk/disk_access.h"
#include "common/register/register_files.h"
#include "formats/transaction_record.h"

namespace homefin::regcat {
namespace {

constexpr int kBlockLength = kRecordsPerBlock * static_cast<int>(kTransactionLength);

}  // namespace

RegisterBlocks::~RegisterBlocks() {
    if (open_) context_.drives.close(channel_);
}

bool RegisterBlocks::open() {
    block_ = 0;
    open_ = disk::open(context_, channel_, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                       kBlockLength);
    return open_;
}

bool RegisterBlocks::read(int recordNumber, std::string_view& record) {
    // With 255 records to a block, record 255 is the last of block 1, and record 256 gives 255 /
    // 255 + 1 = block 2 at offset 0.
    const std::int64_t block = (recordNumber - 1) / kRecordsPerBlock + 1;
    if (block != block_) {
        // Cleared first, so that after a failed read block_ does not name a block the buffer may
        // no longer hold.
        block_ = 0;
        if (!disk::readRecord(context_, channel_, block, buffer_)) return false;
        block_ = block;
    }
    const std::size_t offset =
        static_cast<std::size_t>((recordNumber - 1) % kRecordsPerBlock) * kTransactionLength;
    record = std::string_view(buffer_).substr(offset, kTransactionLength);
    return true;
}

bool RegisterBlocks::close() {
    if (!open_) return true;
    open_ = false;
    block_ = 0;
    return disk::close(context_, channel_);
}

}  // namespace homefin::regcat
