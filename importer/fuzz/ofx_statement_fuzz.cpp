// An OFX or QFX file as it may arrive: the structural check names what is wrong or lets it
// pass, and a file it lets pass is read in one pass when it is of the plain form (the other
// forms go to the OFX library, which reads a file on disk and is not fuzzed here).

#include <cstdint>
#include <optional>
#include <string>

#include "importer/fuzz/statement_check.h"
#include "importer/ofx_reader.h"
#include "importer/plain_ofx_reader.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    if (!checkOfxStructure(text).empty()) return 0;
    if (std::optional<Statement> statement = readPlainOfx(text))
        fuzz::requireSoundResult({std::move(*statement), ""});
    return 0;
}
