#include "importer/import_log.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "formats/transaction_record.h"
#include "importer/register_view.h"

namespace homefin {
namespace {

// The parts of a line between its commas; `count` says how many there are, up to one more than
// a line of the log has.
struct LineParts {
    std::array<std::string_view, 6> parts;
    std::size_t count = 0;
};

LineParts splitCommas(std::string_view line) {
    LineParts split;
    std::size_t at = 0;
    // A line with more than five commas still stops at six parts, and so fails the reader's test
    // for five; an empty line gives one empty part.
    while (split.count < split.parts.size()) {
        std::size_t comma = line.find(',', at);
        split.parts[split.count++] =
            line.substr(at, comma == std::string_view::npos ? comma : comma - at);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return split;
}

template <typename Number>
bool number(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole part: "12x" parses as 12 but stops early and is refused,
    // as are an empty part and a value too large for the type.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

namespace {

// The entry of one line (without its line end), or nothing for a line cut short by a kill or
// damaged: such a line simply does not count.
std::optional<ImportLogEntry> parseLogLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const LineParts split = splitCommas(line);
    const auto& parts = split.parts;
    if (split.count != 5 || parts[0].size() != 4 || parts[0].front() != '"' ||
        parts[0].back() != '"' || parts[1].size() != 16 || parts[2].size() != 1)
        return std::nullopt;
    ImportLogEntry entry;
    entry.accountId = std::string(parts[0].substr(1, 2));
    entry.fingerprint = std::string(parts[1]);
    entry.kind = parts[2][0];
    if ((entry.kind != 'A' && entry.kind != 'M') || !number(parts[3], entry.record) ||
        !number(parts[4], entry.cents))
        return std::nullopt;
    return entry;
}

// Calls `each` with every line of the text, its line end included.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        each(text.substr(at, end - at));
        at = end;
    }
}

std::string_view withoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<ImportLogEntry> readImportLog(std::string_view text) {
    std::vector<ImportLogEntry> entries;
    forEachLine(text, [&](std::string_view line) {
        if (auto entry = parseLogLine(withoutLineEnd(line))) entries.push_back(std::move(*entry));
    });
    return entries;
}

std::string importLogWithEntries(std::string_view text, const std::vector<ImportLogEntry>& added) {
    std::unordered_set<std::string> replaced;
    for (const ImportLogEntry& entry : added) replaced.insert(entry.accountId + entry.fingerprint);
    std::string out;
    out.reserve(text.size() + added.size() * 48);
    forEachLine(text, [&](std::string_view line) {
        auto entry = parseLogLine(withoutLineEnd(line));
        if (entry && replaced.count(entry->accountId + entry->fingerprint)) return;
        out.append(line);
        // A last line a kill cut short is ended: glued to it, the first new entry could not be
        // read, and its transaction would be imported again next time.
        if (line.back() != '\n') out += line.back() == '\r' ? "\n" : "\r\n";
    });
    for (const ImportLogEntry& entry : added) appendImportLogLine(out, entry);
    return out;
}

std::string importLogLine(const ImportLogEntry& entry) {
    std::string line;
    appendImportLogLine(line, entry);
    return line;
}

void appendImportLogLine(std::string& out, const ImportLogEntry& entry) {
    // Room for the two numbers of 20 characters at most and their commas.
    char numbers[48] = {','};
    char* end = std::to_chars(numbers + 1, numbers + 22, entry.record).ptr;
    *end++ = ',';
    end = std::to_chars(end, numbers + sizeof numbers, entry.cents).ptr;
    // The array holds the last two parts with a comma before each, ",3,4500" for record 3 and 4500
    // cents.
    out.append("\"").append(entry.accountId).append("\",").append(entry.fingerprint);
    out.append(",").append(1, entry.kind).append(numbers, end).append("\r\n");
}

bool entryHolds(const ImportLogEntry& entry, std::string_view records) {
    // Record numbers start at 1; the record is looked up once its number is known to lie in the
    // register.
    if (entry.record < 1 || entry.record > registerSize(records)) return false;
    const std::string_view record = registerRecord(records, entry.record);
    if (recordField(record, kAccountIdField) != entry.accountId) return false;
    if (transactionMoney(record, kAmountField) != entry.cents) return false;
    return entry.kind == 'A' || isCleared(record);
}

}  // namespace homefin
