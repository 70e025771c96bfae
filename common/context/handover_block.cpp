/*
 * Turns the hand-over block into lines of text and back, behind a first line that identifies the
 * layout. One visitor fixes the order of the fields: Writer appends a line per field and Reader
 * consumes them in the same sequence. Reading fills a fresh block and copies it to the caller's
 * only once every line has been accepted.
 */
#include "common/context/handover_block.h"

#include <charconv>
#include <vector>

#include "platform/percent_escape.h"

namespace homefin {
namespace {

constexpr const char* kBlockMagic = "homefin-block-1";

// Writes or reads the fields in their order; one visitor keeps both directions in step.
template <typename Visitor>
bool visitFields(HandoverBlock& block, Visitor&& visit) {
    // The order and number of visits are the file layout, so changing them calls for a new
    // kBlockMagic. After the first failed visit, `ok` skips the rest.
    bool ok = visit(block.handoverMenu) && visit(block.handoverItem) && visit(block.monochrome);
    for (auto& text : block.handoverText) ok = ok && visit(text);
    for (auto& label : block.calcKeyLabel) ok = ok && visit(label);
    for (auto& value : block.reserved) ok = ok && visit(value);
    for (auto& row : block.calcKeyRow) ok = ok && visit(row);
    for (auto& column : block.calcKeyCol) ok = ok && visit(column);
    ok = ok && visit(block.calcDisplay) && visit(block.calcMemory) &&
         visit(block.calcMemoryDigits) && visit(block.calcMemoryPoint) &&
         visit(block.menuPositionKept);
    for (auto& code : block.errorCode) ok = ok && visit(code);
    for (auto& text : block.errorText) ok = ok && visit(text);
    return ok && visit(block.errorFooter);
}

struct Writer {
    std::string& out;
    bool operator()(std::int16_t& value) {
        out += std::to_string(value) + "\n";
        return true;
    }
    bool operator()(std::string& value) {
        out += percentEscape(value) + "\n";
        return true;
    }
};

struct Reader {
    const std::vector<std::string>& lines;
    std::size_t next = 1;
    bool operator()(std::int16_t& value) {
        if (next >= lines.size()) return false;
        const std::string& line = lines[next++];
        int parsed = 0;
        auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), parsed);
        // from_chars stops at the first character it cannot use, so "1x" is caught by the end
        // check. Parsing into an int lets 40000 be refused instead of wrapping in the cast.
        if (error != std::errc() || end != line.data() + line.size() || parsed < -32768 ||
            parsed > 32767)
            return false;
        value = static_cast<std::int16_t>(parsed);
        return true;
    }
    bool operator()(std::string& value) {
        if (next >= lines.size()) return false;
        return percentUnescape(lines[next++], value) && value.size() <= 255;
    }
};

}  // namespace

std::string serializeBlock(const HandoverBlock& block) {
    std::string out = std::string(kBlockMagic) + "\n";
    // The visitor takes fields by non-const reference, hence the copy.
    HandoverBlock copy = block;
    visitFields(copy, Writer{out});
    return out;
}

bool deserializeBlock(const std::string& text, HandoverBlock& block) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) return false;  // every field ends with a line end
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty() || lines[0] != kBlockMagic) return false;
    HandoverBlock read;
    Reader reader{lines};
    // The reader is passed as an lvalue, so `next` shows here how many lines were used; one
    // surplus line makes the counts differ.
    if (!visitFields(read, reader) || reader.next != lines.size()) return false;
    block = read;
    return true;
}

std::string displayDate(const HandoverBlock& block) {
    std::string date = block.handoverText[handoverDate];
    // Padding to 8 keeps substr from throwing on a short date.
    date.resize(8, ' ');
    return date.substr(0, 2) + "/" + date.substr(3, 2) + "/" + date.substr(6, 2);
}

}  // namespace homefin
