/*
 * Keeps the calculators' inputs between runs as a small text file on the data drive: a first line
 * that marks the format, then a line for each calculator with its name and its texts, separated by
 * bars. Loading reads the lines, checks them all and falls back to the blank inputs when the file
 * is missing, damaged or given up on. Saving encodes everything and replaces the file.
 */
#include "programs/planner/planner_file.h"

#include <vector>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"

namespace homefin::planner {
namespace {

constexpr std::string_view kFirstLine = "PLANNER 1";
// The file is a few hundred bytes; anything much larger is no file of the planner.
constexpr std::size_t kLargestFile = 4096;

// Keeps empty parts, so the number of parts is the number of separators plus one: "A||B" gives
// three and an empty text gives one. The parts point into the caller's text and are valid only as
// long as it is.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Checks width and characters only, not whether the text is a value within its limits; an empty
// text passes.
bool fitsField(std::string_view text, InputKind kind) {
    if (text.size() > static_cast<std::size_t>(fieldWidth(kind))) return false;
    for (char c : text)
        if (!acceptsCharacter(fieldType(kind), c)) return false;
    return true;
}

}  // namespace

std::string encodeInputs(PlannerInputs inputs) {
    std::string bytes = std::string(kFirstLine) + "\r\n";
    for (int c = 0; c < kCalculatorCount; ++c) {
        const Calculator calculator = static_cast<Calculator>(c);
        bytes += calculatorName(calculator);
        const std::vector<std::string>& texts = inputs.of(calculator);
        // Texts before the first kept one are left out of the file; decodeInputs fills them from
        // the blank inputs.
        for (std::size_t i = static_cast<std::size_t>(firstKeptInput(calculator)); i < texts.size();
             ++i)
            bytes += "|" + texts[i];
        bytes += "\r\n";
    }
    return bytes;
}

// All or nothing: one bad line refuses the whole file, so saved and blank inputs are never mixed
// beyond the texts that are not kept.
std::optional<PlannerInputs> decodeInputs(std::string_view bytes, const PlannerInputs& blank) {
    if (bytes.size() > kLargestFile) return std::nullopt;
    std::vector<std::string_view> lines = split(bytes, '\n');
    // Accepts both line ends: encodeInputs writes CR LF, while loadInputs joins the lines with LF
    // alone.
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() != kCalculatorCount + 1 || lines[0] != kFirstLine) return std::nullopt;
    PlannerInputs inputs = blank;
    for (int c = 0; c < kCalculatorCount; ++c) {
        const Calculator calculator = static_cast<Calculator>(c);
        const std::vector<std::string_view> parts =
            split(lines[static_cast<std::size_t>(c) + 1], '|');
        const std::vector<InputRule>& rules = inputRules(calculator);
        const std::size_t first = static_cast<std::size_t>(firstKeptInput(calculator));
        // The name and one part for each kept text: SAVINGS|0|100|5|120 has four texts and so five
        // parts.
        if (parts.size() != rules.size() - first + 1 || parts[0] != calculatorName(calculator))
            return std::nullopt;
        for (std::size_t i = first; i < rules.size(); ++i) {
            const std::string_view text = parts[i - first + 1];
            if (!fitsField(text, rules[i].kind)) return std::nullopt;
            inputs.of(calculator)[i] = std::string(text);
        }
    }
    return inputs;
}

PlannerInputs loadInputs(ProgramContext& context, int channel, const PlannerInputs& blank) {
    for (;;) {
        const int found = context.drives.exists(context.block.dataDriveLetter(), kPlannerFile);
        if (found == error::FileNotFound) return blank;
        std::string bytes;
        bool read = found == 0 && disk::open(context, channel, DriveIndex::Data, kPlannerFile,
                                             OpenMode::Input);
        if (read) {
            std::string line;
            // Stops soon after the limit is passed, so a huge file is not read to its end;
            // decodeInputs then refuses it by its size.
            while (read && !context.drives.atEnd(channel) && bytes.size() <= kLargestFile) {
                read = disk::readLine(context, channel, line);
                bytes += line + "\n";
            }
            // close stands first so that it runs even after a failed read; the other way round, &&
            // would skip it.
            read = disk::close(context, channel) && read;
        } else if (found != 0) {
            trap(context, found);
        }
        if (read) {
            if (std::optional<PlannerInputs> inputs = decodeInputs(bytes, blank)) return *inputs;
            showMessage(context, kDamagedInputsMessage);
            getAnswerKey(context);
            clearMessage(context);
            return blank;
        }
        // Frees the channel before the next try opens it again.
        disk::close(context, channel);
        if (leavesBack(diskRetryAsk(context))) return blank;
    }
}

// Encodes once and repeats the same bytes until they are written or the user leaves the retry
// question.
void saveInputs(ProgramContext& context, int channel, const PlannerInputs& inputs) {
    const std::string bytes = encodeInputs(inputs);
    while (!disk::replaceFile(context, channel, DriveIndex::Data, kPlannerFile, bytes))
        if (leavesBack(diskRetryAsk(context))) return;
}

}  // namespace homefin::planner
