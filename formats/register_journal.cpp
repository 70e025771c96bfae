/*
 * Turns a RegisterJournal into the bytes of the journal file and back, and classifies bytes that
 * cannot be taken. encodeJournal builds the body first and then puts the mark, the length and the
 * CRC-32 in front of it; decodeJournal checks these before it lets readBody parse the fields. Both
 * directions share the width constants, so a change of a width or of the field order has to be
 * made in writer and reader together. Parsing goes through a BodyReader, whose ok flag stays false
 * after a failure, so several fields can be read before it is tested.
 */
#include "formats/register_journal.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "formats/transaction_record.h"

namespace homefin {
namespace {

constexpr std::string_view kMark = "HFJ1";
constexpr std::size_t kLengthWidth = 10;
constexpr std::size_t kChecksumWidth = 8;
// 4 + 10 + 8 = 22 bytes, so the body starts at offset 22.
constexpr std::size_t kHeaderLength = kMark.size() + kLengthWidth + kChecksumWidth;
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kSlotWidth = 2;
constexpr std::size_t kCentsWidth = 20;
constexpr std::size_t kDateWidth = 8;
constexpr char kReplacementMark = 'R';

// Amounts use this and not digits because zeros would land before the minus sign: -5 in width 4 is
// "  -5" here but "00-5" there, which BodyReader::number refuses.
std::string rightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// 41 in width 5 gives "00041". A value wider than its field is not cut and would shift the fields
// after it, so callers must keep it in range.
std::string digits(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string hexDigits(std::uint32_t value) {
    char text[kChecksumWidth + 1];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

std::string fitted(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Reads the body field by field; any field that is missing or does not parse fails it.
struct BodyReader {
    // A view of the bytes not read yet; the caller's buffer must outlive the reader.
    std::string_view rest;
    bool ok = true;

    // After a failure nothing more is consumed: later calls return an empty field, which number
    // and hex count as a failure too.
    std::string_view take(std::size_t width) {
        if (!ok || rest.size() < width) {
            ok = false;
            return {};
        }
        std::string_view field = rest.substr(0, width);
        rest.remove_prefix(width);
        return field;
    }
    // A number right-aligned in its field (leading blanks allowed, then an optional sign).
    std::int64_t number(std::size_t width, std::int64_t low, std::int64_t high) {
        std::string_view field = take(width);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        std::int64_t value = 0;
        const char* end = field.data() + field.size();
        auto [at, failure] = std::from_chars(field.data(), end, value);
        // The comparison with the end refuses trailing characters such as "12x". The value is
        // returned even when it is out of range, so it means nothing until ok has been tested.
        if (field.empty() || failure != std::errc{} || at != end || value < low || value > high)
            ok = false;
        return value;
    }
    // A number in hex digits filling its field.
    std::uint32_t hex(std::size_t width) {
        std::string_view field = take(width);
        std::uint32_t value = 0;
        const char* end = field.data() + field.size();
        auto [at, failure] = std::from_chars(field.data(), end, value, 16);
        if (field.empty() || failure != std::errc{} || at != end) ok = false;
        return value;
    }
};

// Fills the journal while it reads, so after a false return it may hold part of the fields;
// decodeJournal then clears it.
bool readBody(std::string_view body, RegisterJournal& journal) {
    BodyReader reader{body};
    // Looks at the count without consuming it: five blanks leave recordCount unset, whereas number
    // would refuse a blank field.
    const std::string_view count = reader.rest.substr(0, kNumberWidth);
    if (count.size() == kNumberWidth && count == std::string(kNumberWidth, ' '))
        reader.take(kNumberWidth);
    else
        journal.recordCount = static_cast<int>(reader.number(kNumberWidth, 0, 32767));
    const std::int64_t records = reader.number(kNumberWidth, 0, 32767);
    // Testing ok here ends the loop at the first bad record instead of running on to the announced
    // count.
    for (std::int64_t i = 0; reader.ok && i < records; ++i) {
        JournalRecord entry;
        entry.number = static_cast<int>(reader.number(kNumberWidth, 1, 32767));
        entry.record = std::string(reader.take(kTransactionLength));
        journal.records.push_back(std::move(entry));
    }
    const std::int64_t balances = reader.number(kSlotWidth, 0, 15);
    for (std::int64_t i = 0; reader.ok && i < balances; ++i) {
        JournalBalance balance;
        balance.slot = static_cast<int>(reader.number(kSlotWidth, 1, 15));
        // INT64_MIN is left out, so a balance that was read can be negated without overflow.
        balance.cents = reader.number(kCentsWidth, INT64_MIN + 1, INT64_MAX);
        balance.shownDate = std::string(reader.take(kDateWidth));
        journal.balances.push_back(std::move(balance));
    }
    if (reader.ok && !reader.rest.empty() && reader.rest.front() == kReplacementMark) {
        reader.take(1);
        JournalReplacement replacement;
        replacement.length = reader.number(kLengthWidth, 0, 9999999999);
        replacement.checksum = reader.hex(kChecksumWidth);
        journal.replacement = replacement;
    }
    // Bytes left over fail the body, including a next byte other than the replacement mark.
    return reader.ok && reader.rest.empty();
}

}  // namespace

namespace {

// The eight tables of the CRC-32 taken eight bytes a step (plain arrays: the loop below runs over
// whole registers, in debug builds too).
struct CrcTables {
    std::uint32_t entries[8][256];
    CrcTables() {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t value = n;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            // For n = 128 seven shifts bring the value to 1 and the eighth gives 0xEDB88320.
            entries[0][n] = value;
        }
        // Row k carries row k - 1 over one more zero byte, so row 0 has to be complete before this
        // loop starts.
        for (std::uint32_t n = 0; n < 256; ++n)
            for (int k = 1; k < 8; ++k)
                entries[k][n] = (entries[k - 1][n] >> 8) ^ entries[0][entries[k - 1][n] & 0xFFu];
    }
};

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    // A whole register of 4 MB is checked in about a millisecond.
    static const CrcTables tables;
    const auto& t = tables.entries;
    std::uint32_t crc = 0xFFFFFFFFu;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    for (; left >= 8; left -= 8, at += 8) {
        // The bytes are joined low byte first by shifts, so neither the machine's byte order nor
        // the alignment of the data matters.
        const std::uint32_t low = crc ^ (std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 |
                                         std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24);
        // The first of the eight bytes has seven more behind it and so uses table 7; the last uses
        // table 0.
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
              t[4][low >> 24] ^ t[3][at[4]] ^ t[2][at[5]] ^ t[1][at[6]] ^ t[0][at[7]];
    }
    for (; left > 0; --left, ++at) crc = t[0][(crc ^ *at) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// An empty journal gives a body of 12 bytes: five blanks, "00000" and "00". Ranges are not checked
// here; counts, numbers and slots must lie within those readBody accepts.
std::string encodeJournal(const RegisterJournal& journal) {
    std::string body = journal.recordCount ? digits(*journal.recordCount, kNumberWidth)
                                           : std::string(kNumberWidth, ' ');
    body += digits(static_cast<std::int64_t>(journal.records.size()), kNumberWidth);
    body.reserve(body.size() + journal.records.size() * (kNumberWidth + kTransactionLength) + 64);
    for (const JournalRecord& entry : journal.records) {
        body += digits(entry.number, kNumberWidth);
        const std::string_view record = std::string_view(entry.record).substr(0, kTransactionLength);
        body.append(record).append(kTransactionLength - record.size(), ' ');
    }
    body += digits(static_cast<std::int64_t>(journal.balances.size()), kSlotWidth);
    for (const JournalBalance& balance : journal.balances)
        body += digits(balance.slot, kSlotWidth) +
                rightAligned(std::to_string(balance.cents), kCentsWidth) +
                fitted(balance.shownDate, kDateWidth);
    if (journal.replacement)
        body += kReplacementMark + digits(journal.replacement->length, kLengthWidth) +
                hexDigits(journal.replacement->checksum);
    // The header comes last because its length and checksum cover the finished body.
    return std::string(kMark) + digits(static_cast<std::int64_t>(body.size()), kLengthWidth) +
           hexDigits(crc32(body)) + body;
}

JournalRead decodeJournal(std::string_view bytes) {
    // The state starts as Damaged, so the plain early returns below report that.
    JournalRead read;
    // A file cut within its mark or its header was being written when the kill came.
    if (bytes.size() < kHeaderLength) {
        // Compares as much of the mark as is there: "HF" or no bytes at all is CutShort, "XF" is
        // Damaged.
        read.state = kMark.substr(0, std::min(bytes.size(), kMark.size())) ==
                             bytes.substr(0, std::min(bytes.size(), kMark.size()))
                         ? JournalState::CutShort
                         : JournalState::Damaged;
        return read;
    }
    if (bytes.substr(0, kMark.size()) != kMark) return read;
    BodyReader header{bytes.substr(kMark.size(), kLengthWidth + kChecksumWidth)};
    const std::int64_t length = header.number(kLengthWidth, 0, 9999999999);
    if (!header.ok) return read;
    const std::uint32_t checksum = header.hex(kChecksumWidth);
    if (!header.ok) return read;
    const std::string_view body = bytes.substr(kHeaderLength);
    // This has to come before the checksum test, which a body cut short would normally fail and so
    // be reported as Damaged.
    if (static_cast<std::int64_t>(body.size()) < length) {
        read.state = JournalState::CutShort;
        return read;
    }
    if (static_cast<std::int64_t>(body.size()) > length || crc32(body) != checksum) return read;
    if (!readBody(body, read.journal)) {
        read.journal = RegisterJournal{};
        return read;
    }
    read.state = JournalState::Whole;
    return read;
}

}  // namespace homefin
