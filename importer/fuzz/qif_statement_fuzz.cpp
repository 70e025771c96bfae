// A bank's QIF export as it may arrive: any text gives a statement or the reason it is refused.

#include <cstdint>

#include "importer/fuzz/statement_check.h"
#include "importer/qif_reader.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::requireSoundResult(readQif(fuzz::asText(data, size)));
    return 0;
}
