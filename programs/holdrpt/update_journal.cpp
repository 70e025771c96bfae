/*
 * Turns the two journals into lines of a word and its values, and reads them back strictly. Each
 * writer puts END last, and each reader returns nothing unless END came as the last whole line and
 * every line before it parsed, so a text cut anywhere is refused instead of half applied. The code
 * touches no disk: callers pass in and receive text.
 */
#include "programs/holdrpt/update_journal.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <sstream>

namespace homefin::holdrpt {
namespace {

// The whole text must be the number: "12x" stops at x and fails, as do an empty text, a leading
// blank or plus sign, and a value too large for the type. A minus is accepted for signed types.
template <typename Number>
bool number(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The lines of a text, CR LF or LF; a final line without its end is left out.
std::vector<std::string_view> wholeLines(std::string_view text) {
    // The lines are views into the caller's text, which must outlive them; the readers copy what
    // they keep.
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string_view::npos; at = end + 1) {
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

// "WORD rest": the word and the rest.
std::pair<std::string_view, std::string_view> split(std::string_view line) {
    std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// "2100 -2500" gives 2100 and -2500. Without a second number, or with two blanks between, the rest
// does not parse and the pair is refused.
bool pairOf(std::string_view text, int& first, std::int64_t& second) {
    auto [a, b] = split(text);
    return number(a, first) && number(b, second);
}

}  // namespace

std::string passJournalText(const PassJournal& journal) {
    std::string text = "RUN " + journal.run + "\r\n";
    for (int mark : journal.marks) text += "MARK " + std::to_string(mark) + "\r\n";
    for (const auto& [index, cents] : journal.amounts)
        text += "ADD " + std::to_string(index) + " " + std::to_string(cents) + "\r\n";
    return text + "END\r\n";
}

std::optional<PassJournal> readPassJournal(std::string_view text) {
    PassJournal journal;
    bool ended = false;
    for (std::string_view line : wholeLines(text)) {
        // Even an empty line after END makes the journal invalid.
        if (ended) return std::nullopt;
        auto [word, rest] = split(line);
        // A second RUN line fails this test and falls through to the refusal below, so a pass has
        // exactly one run name.
        if (word == "RUN" && journal.run.empty() && !rest.empty()) {
            journal.run = std::string(rest);
        } else if (word == "MARK") {
            int mark = 0;
            if (!number(rest, mark) || mark < 1) return std::nullopt;
            journal.marks.push_back(mark);
        } else if (word == "ADD") {
            int index = 0;
            std::int64_t cents = 0;
            if (!pairOf(rest, index, cents)) return std::nullopt;
            // Repeated indexes stay separate entries, in file order.
            journal.amounts.emplace_back(index, cents);
        } else if (word == "END" && rest.empty()) {
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ended || journal.run.empty()) return std::nullopt;
    return journal;
}

std::string writeJournalText(const WriteJournal& journal) {
    std::string text = "DATE " + journal.date + "\r\n";
    for (const std::string& run : journal.runs) text += "RUN " + run + "\r\n";
    for (const auto& [record, cents] : journal.values)
        text += "SET " + std::to_string(record) + " " + std::to_string(cents) + "\r\n";
    return text + "END\r\n";
}

std::optional<WriteJournal> readWriteJournal(std::string_view text) {
    WriteJournal journal;
    bool ended = false;
    for (std::string_view line : wholeLines(text)) {
        if (ended) return std::nullopt;
        auto [word, rest] = split(line);
        // Only the length of the date is checked; a later DATE line replaces an earlier one.
        if (word == "DATE" && rest.size() == 6) {
            journal.date = std::string(rest);
        } else if (word == "RUN" && !rest.empty()) {
            journal.runs.emplace_back(rest);
        } else if (word == "SET") {
            int record = 0;
            std::int64_t cents = 0;
            // Record numbers count from 1; the cents may be negative.
            if (!pairOf(rest, record, cents) || record < 1) return std::nullopt;
            journal.values.emplace_back(record, cents);
        } else if (word == "END" && rest.empty()) {
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    // A journal without RUN or SET lines still counts as whole, but the date is required.
    if (!ended || journal.date.empty()) return std::nullopt;
    return journal;
}

std::vector<std::string> readDoneRuns(std::string_view text) {
    std::vector<std::string> runs;
    for (std::string_view line : wholeLines(text))
        if (!line.empty()) runs.emplace_back(line);
    return runs;
}

std::string newRunName() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micro = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    char name[48];
    // Clock microseconds and process id in hex, joined by a hyphen: no blank or line end, so the
    // name fits a RUN line and a log line. At most 25 characters, well within the buffer.
    std::snprintf(name, sizeof name, "%llx-%x", micro, static_cast<unsigned>(::getpid()));
    return name;
}

}  // namespace homefin::holdrpt
