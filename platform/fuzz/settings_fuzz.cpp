// The settings file as a user may have written it, and the settings line one program passes to
// the next: any text gives a setting or a problem naming its line, never a crash; settings that
// were read pass to the next program unchanged.

#include <cstdint>
#include <string>

#include "formats/fuzz/fuzz_check.h"
#include "platform/settings.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    const std::filesystem::path home = "/fuzz-home";

    Settings settings = defaultSettings(home);
    const std::string problem = parseSettingsFile(text, home, settings);
    if (problem.empty()) {
        Settings passed = defaultSettings(home);
        fuzz::require(deserializeSettings(serializeSettings(settings), passed));
        fuzz::require(serializeSettings(passed) == serializeSettings(settings));
        for (const auto& [letter, directory] : settings.drives) {
            (void)letter;
            fuzz::require(directory.is_absolute());
        }
    } else {
        fuzz::require(problem.rfind("line ", 0) == 0);
    }

    Settings received = defaultSettings(home);
    if (deserializeSettings(text, received)) {
        Settings again = defaultSettings(home);
        fuzz::require(deserializeSettings(serializeSettings(received), again));
    }
    return 0;
}
