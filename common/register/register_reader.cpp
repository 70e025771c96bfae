#include "common/register/register_reader.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/register_files.h"
#include "formats/transaction_record.h"

namespace homefin {
namespace {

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
    loaded_ = 0;
}

bool RegisterReader::load(std::int64_t block) {
    if (block == loaded_) return true;
    loaded_ = 0;
    if (!disk::readRecord(context_, channel_, block, block_)) return false;
    loaded_ = block;
    return true;
}

std::string_view RegisterReader::record(int number) {
    const std::int64_t index = number < 1 ? 0 : number - 1;
    const std::int64_t block = index / kRecordsPerBlock + 1;
    open();
    while (!load(block)) {
        ++retries_;
        diskRetryWait(context_);
        close();
        open();
    }
    const std::size_t offset =
        static_cast<std::size_t>(index % kRecordsPerBlock) * kTransactionLength;
    return std::string_view(block_).substr(offset, kTransactionLength);
}

}  // namespace homefin
