// What a terminal may send, cut into reads anywhere: the decoder delivers only key texts the
// programs know (one character, a zero byte and a letter), never holds more than a read's worth
// of bytes, and has nothing left waiting after its delay.

#include <cstdint>
#include <string>

#include "formats/fuzz/fuzz_check.h"
#include "platform/terminal_keys.h"

using namespace homefin;

namespace {

void checkKeys(const std::vector<DecodedKey>& keys) {
    for (const DecodedKey& key : keys) {
        const bool single = key.text.size() == 1;
        const bool extended = key.text.size() == 2 && key.text[0] == '\0';
        fuzz::require(single || extended);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte says where the reads end and which of them piled up before the wait.
    const std::uint8_t plan = data[0];
    const std::string_view bytes = fuzz::asText(data + 1, size - 1);
    const std::size_t step = 1 + plan % 7;
    KeyDecoder decoder(commonKeySequences());
    std::size_t read = 0;
    for (std::size_t at = 0; at < bytes.size(); at += step, ++read) {
        const ReadOrigin origin =
            (plan >> (read % 8)) & 1 ? ReadOrigin::Queued : ReadOrigin::Waited;
        checkKeys(decoder.feed(bytes.substr(at, step), origin));
        if ((plan & 0x80) != 0 && read % 3 == 2) decoder.reset();
    }
    // Nothing comes any more: after at most a few delays every byte has become a key or gone.
    for (int wait = 0; wait < 4 && decoder.delayMs() >= 0; ++wait) checkKeys(decoder.timeout());
    fuzz::require(decoder.delayMs() < 0);
    return 0;
}
