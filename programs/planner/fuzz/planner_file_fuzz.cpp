// PLANNER.DAT as a disk may hold it: a file that is read gives texts every field holds, which
// write back to the same file; anything else is refused.

#include <cstdint>
#include <string>

#include "formats/fuzz/fuzz_check.h"
#include "programs/planner/planner_file.h"

using namespace homefin;
using namespace homefin::planner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PlannerInputs blank = blankInputs("07/04/26");
    const std::optional<PlannerInputs> inputs = decodeInputs(fuzz::asText(data, size), blank);
    if (!inputs) return 0;
    for (int c = 0; c < kCalculatorCount; ++c) {
        const Calculator calculator = static_cast<Calculator>(c);
        const std::vector<InputRule>& rules = inputRules(calculator);
        const std::vector<std::string>& texts = inputs->texts[static_cast<std::size_t>(c)];
        fuzz::require(texts.size() == rules.size());
        for (std::size_t i = 0; i < rules.size(); ++i) {
            fuzz::require(texts[i].size() <= static_cast<std::size_t>(fieldWidth(rules[i].kind)));
            (void)inputValue(rules[i].kind, texts[i]);
        }
    }
    const std::optional<PlannerInputs> again = decodeInputs(encodeInputs(*inputs), blank);
    fuzz::require(again && again->texts == inputs->texts);
    return 0;
}
