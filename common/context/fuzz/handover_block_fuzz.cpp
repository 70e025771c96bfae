// The hand-over block as the environment of a program may hold it: damaged text is refused and
// leaves the block as it was; a block that was read passes on unchanged.

#include <cstdint>
#include <string>

#include "common/context/handover_block.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    HandoverBlock block;
    const HandoverBlock before = block;
    if (!deserializeBlock(text, block)) {
        fuzz::require(block == before);
        return 0;
    }
    HandoverBlock again;
    fuzz::require(deserializeBlock(serializeBlock(block), again));
    fuzz::require(again == block);
    (void)displayDate(block);
    (void)block.programDriveLetter();
    (void)block.dataDriveLetter();
    return 0;
}
