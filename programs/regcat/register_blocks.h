#pragma once
// TRANSACT.DAT read in blocks of 255 records, for the programs that go through the whole
// register (or a last search, whose record numbers ascend): one disk read serves 255 records.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/context/program_context.h"

namespace homefin::regcat {

constexpr int kRecordsPerBlock = 255;

class RegisterBlocks {
  public:
    RegisterBlocks(ProgramContext& context, int channel) : context_(context), channel_(channel) {}
    ~RegisterBlocks();
    RegisterBlocks(const RegisterBlocks&) = delete;
    RegisterBlocks& operator=(const RegisterBlocks&) = delete;

    // Opens TRANSACT.DAT on the data drive. False after a trapped error.
    bool open();
    // Record `recordNumber` (from 1), valid until the next read. False after a trapped error.
    bool read(int recordNumber, std::string_view& record);
    // False after a trapped error.
    bool close();

  private:
    ProgramContext& context_;
    int channel_;
    bool open_ = false;
    std::int64_t block_ = 0;  // the block in `buffer_`, 0 for none
    std::string buffer_;
};

}  // namespace homefin::regcat
