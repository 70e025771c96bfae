#include "importer/import_log.h"

#include <cctype>
#include <charconv>

#include "formats/transaction_record.h"

namespace homefin {
namespace {

std::vector<std::string_view> splitCommas(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    for (;;) {
        std::size_t comma = line.find(',', at);
        parts.push_back(line.substr(at, comma == std::string_view::npos ? comma : comma - at));
        if (comma == std::string_view::npos) return parts;
        at = comma + 1;
    }
}

template <typename Number>
bool number(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<ImportLogEntry> readImportLog(std::string_view text) {
    std::vector<ImportLogEntry> entries;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> parts = splitCommas(line);
        // A line cut short by a kill, or damaged, is left out: it then simply does not count.
        if (parts.size() != 5 || parts[0].size() != 4 || parts[0].front() != '"' ||
            parts[0].back() != '"' || parts[1].size() != 16 || parts[2].size() != 1)
            continue;
        ImportLogEntry entry;
        entry.accountId = std::string(parts[0].substr(1, 2));
        entry.fingerprint = std::string(parts[1]);
        entry.kind = parts[2][0];
        if ((entry.kind != 'A' && entry.kind != 'M') || !number(parts[3], entry.record) ||
            !number(parts[4], entry.cents))
            continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string importLogLine(const ImportLogEntry& entry) {
    return "\"" + entry.accountId + "\"," + entry.fingerprint + "," + std::string(1, entry.kind) +
           "," + std::to_string(entry.record) + "," + std::to_string(entry.cents) + "\r\n";
}

bool entryHolds(const ImportLogEntry& entry, const std::vector<std::string>& records) {
    if (entry.record < 1 || static_cast<std::size_t>(entry.record) > records.size()) return false;
    const std::string& record = records[static_cast<std::size_t>(entry.record) - 1];
    if (transactionField(record, kAccountIdField) != entry.accountId) return false;
    if (transactionMoney(record, kAmountField) != entry.cents) return false;
    return entry.kind == 'A' || isCleared(record);
}

}  // namespace homefin
