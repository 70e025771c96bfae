// An OFX or QFX file as it may arrive: its statements, or the element and line that are wrong.

#include <cstdint>

#include "importer/fuzz/statement_check.h"
#include "importer/ofx_reader.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::requireSoundResult(readOfx(fuzz::asText(data, size)));
    return 0;
}
