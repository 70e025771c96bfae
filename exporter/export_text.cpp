/*
 * Turns the fixed-width fields of a register record into the text and numbers the exports are
 * built from. The append functions add to a string the caller owns, so a row can grow without
 * temporary strings. Money and index codes are copied from the stored digits where these have the
 * usual form and otherwise go through a number first. RecordReader gathers what a record means
 * into RecordFacts, and chainStep carries those facts into an account's running balance, which
 * depends on seeing the records in register order.
 */
#include "exporter/export_text.h"

#include <array>

#include "common/register/account_table.h"
#include "common/register/transaction_classes.h"
#include "formats/account_file.h"
#include "formats/dates.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"
#include "platform/cp437.h"

namespace homefin {
namespace {

// The UTF-8 bytes of each code-page-437 byte, made once.
struct Utf8Table {
    // Each entry uses one to three bytes and has no terminator; its size stands in `lengths` at
    // the same index.
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<std::uint8_t, 256> lengths{};
    Utf8Table() {
        for (int value = 0; value < 256; ++value) {
            // NUL becomes a blank and printable ASCII stays itself; the rest, control bytes
            // included, goes through the code page.
            char32_t shown = value == 0 ? U' '
                             : (value >= 0x20 && value < 0x7F)
                                 ? static_cast<char32_t>(value)
                                 : cp437ToUnicode(static_cast<std::uint8_t>(value));
            auto& out = bytes[static_cast<std::size_t>(value)];
            std::uint8_t& length = lengths[static_cast<std::size_t>(value)];
            if (shown < 0x80) {
                out[0] = static_cast<char>(shown);
                length = 1;
            } else if (shown < 0x800) {
                // Byte 0x82 is é, U+00E9: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
                out[0] = static_cast<char>(0xC0 | (shown >> 6));
                out[1] = static_cast<char>(0x80 | (shown & 0x3F));
                length = 2;
            } else {
                // Three bytes reach up to U+FFFF. A tab is shown as U+25CB and comes out as E2 97
                // 8B.
                out[0] = static_cast<char>(0xE0 | (shown >> 12));
                out[1] = static_cast<char>(0x80 | ((shown >> 6) & 0x3F));
                out[2] = static_cast<char>(0x80 | (shown & 0x3F));
                length = 3;
            }
        }
    }
};

const Utf8Table& utf8Table() {
    // Built on the first call and shared from then on; C++ makes the initialization of a local
    // static happen once even with several threads.
    static const Utf8Table table;
    return table;
}

AccountTable accountTableOf(const ExportBooks& books) {
    AccountTable table;
    // An empty slot gets an empty ID instead of whatever its record holds in that place.
    for (std::size_t slot = 0; slot < books.accounts.size(); ++slot)
        table.slots[slot].id = isEmptySlot(books.accounts[slot]) ? std::string()
                                                                   : accountId(books.accounts[slot]);
    return table;
}

}  // namespace

// Strips only the blank character, not tabs or NULs. The result points into the caller's text and
// lives no longer than it.
std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void appendUtf8(std::string& out, std::string_view text) {
    const Utf8Table& table = utf8Table();
    // Printable runs are copied in one piece: for "Caf\x82 X" the loop appends "Caf" and then the
    // two bytes of é, and the line after the loop adds " X".
    std::size_t plain = 0;  // where the printable ASCII not yet appended starts
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto value = static_cast<std::uint8_t>(text[i]);
        if (value >= 0x20 && value < 0x7F) continue;
        out.append(text.data() + plain, i - plain);
        out.append(table.bytes[value].data(), table.lengths[value]);
        plain = i + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}

void appendNumber(std::string& out, std::int64_t number) {
    char digits[24];
    int at = 24;
    const bool negative = number < 0;
    // Negated as an unsigned value because the smallest int64 has no positive counterpart and
    // negating it would overflow. The digits are then filled in from the end of the buffer
    // backwards.
    std::uint64_t value = negative ? 0 - static_cast<std::uint64_t>(number)
                                   : static_cast<std::uint64_t>(number);
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (negative) digits[--at] = '-';
    out.append(digits + at, static_cast<std::size_t>(24 - at));
}

void appendCents(std::string& out, std::int64_t cents) {
    char digits[28];
    int at = 28;
    const bool negative = cents < 0;
    std::uint64_t value = negative ? 0 - static_cast<std::uint64_t>(cents)
                                   : static_cast<std::uint64_t>(cents);
    // Two digits are written before the point and at least one after it, working backwards, so 5
    // cents gives 0.05 and -1234 gives -12.34.
    digits[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
    digits[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
    digits[--at] = '.';
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (negative) digits[--at] = '-';
    out.append(digits + at, static_cast<std::size_t>(28 - at));
}

void appendIsoDay(std::string& out, int day) {
    char text[10];
    // 20260131 splits into 2026, 202601 % 100 = 1 and 31. The day must not be negative, or the
    // digits below come out as other characters.
    int year = day / 10000, month = day / 100 % 100, date = day % 100;
    text[0] = static_cast<char>('0' + year / 1000 % 10);
    text[1] = static_cast<char>('0' + year / 100 % 10);
    text[2] = static_cast<char>('0' + year / 10 % 10);
    text[3] = static_cast<char>('0' + year % 10);
    text[4] = '-';
    text[5] = static_cast<char>('0' + month / 10);
    text[6] = static_cast<char>('0' + month % 10);
    text[7] = '-';
    text[8] = static_cast<char>('0' + date / 10);
    text[9] = static_cast<char>('0' + date % 10);
    out.append(text, 10);
}

void appendRecordDate(std::string& out, std::string_view record) {
    // Nothing is checked here: the caller must have had a day other than 0 from recordDay, which
    // proves that these six characters are digits.
    const char* d = record.data() + kTransactionFields[kDateField].offset;
    // Only the century is computed: 49 gives 2049 / 100 = 20, and the stored "49" is copied after
    // it.
    const int century = calendarYear((d[4] - '0') * 10 + (d[5] - '0')) / 100;
    const char text[10] = {static_cast<char>('0' + century / 10),
                           static_cast<char>('0' + century % 10),
                           d[4], d[5], '-', d[0], d[1], '-', d[2], d[3]};
    out.append(text, 10);
}

std::int64_t recordMoney(std::string_view record, int field) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    const char* text = record.data() + span.offset;
    // Any width but 9 is read as 7, so `field` must be one of the money fields.
    return span.length == 9 ? readMoneyField<9>(text) : readMoneyField<7>(text);
}

void appendRecordMoney(std::string& out, std::string_view record, int field, bool negate) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    char text[kBalanceWidth + 2];
    // A length of 0 means the field can't be copied digit by digit, and its value is read and
    // formatted instead.
    if (const std::size_t length =
            writeMoneyDecimal(text, record.data() + span.offset, span.length, negate)) {
        out.append(text, length);
        return;
    }
    const std::int64_t cents = recordMoney(record, field);
    // The sign is turned on the number, so a zero stays 0.00 and never becomes -0.00.
    appendCents(out, negate ? -cents : cents);
}

int recordIndex(std::string_view record, int split) {
    const char* text = record.data() + kTransactionFields[static_cast<std::size_t>(
                                           splitIndexField(split))].offset;
    int code = 0;
    for (int i = 0; i < 4; ++i) {
        // Four digits are read in place, "0201" as 201; the first other character hands the whole
        // field to the slower reader.
        if (text[i] < '0' || text[i] > '9') return readIndexCode(std::string_view(text, 4));
        code = code * 10 + (text[i] - '0');
    }
    return code;
}

void appendRecordIndex(std::string& out, std::string_view record, int split) {
    const char* text = record.data() + kTransactionFields[static_cast<std::size_t>(
                                           splitIndexField(split))].offset;
    for (int i = 0; i < 4; ++i)
        if (text[i] < '0' || text[i] > '9') {
            out += formatIndexCode(readIndexCode(std::string_view(text, 4)));
            return;
        }
    out.append(text, 4);
}

int recordDay(std::string_view record) {
    const FieldSpan span = kTransactionFields[kDateField];
    // The one reader here that checks the record's length; a record too short to hold the date
    // counts as undated.
    if (record.size() < span.offset + span.length) return 0;
    const char* d = record.data() + span.offset;
    for (int i = 0; i < 6; ++i)
        if (d[i] < '0' || d[i] > '9') return 0;
    const int month = (d[0] - '0') * 10 + (d[1] - '0');
    const int day = (d[2] - '0') * 10 + (d[3] - '0');
    const int year = calendarYear((d[4] - '0') * 10 + (d[5] - '0'));
    // 022926 fails here, since February 2026 has 28 days, and gives 0 just as a blank date does.
    if (day < 1 || day > daysInMonth(month, year)) return 0;
    return year * 10000 + month * 100 + day;
}

RecordReader::RecordReader(const ExportBooks& books) : slots_(accountTableOf(books)) {}

int RecordReader::slotOfId(std::string_view id) const {
    // The lookup takes a whole record, so a blank one is made up with only the ID filled in. IDs
    // and real records are thus matched by the same rule.
    std::string record(kTransactionLength, ' ');
    record.replace(kTransactionFields[kAccountIdField].offset, 2, id.substr(0, 2));
    return slots_.slotOf(record);
}

// Expects a whole record, as the reference character is read without a length check. The slot is
// found first because the charge flag and the sign rule depend on it.
RecordFacts RecordReader::facts(std::string_view record) const {
    RecordFacts facts;
    facts.slot = slots_.slotOf(record);
    facts.charge = facts.slot != 0 && accountKindOfSlot(facts.slot) == AccountKind::Charge;
    facts.code = record[kTransactionFields[kReferenceField].offset];
    facts.amount = recordMoney(record, kAmountField);
    facts.sign = classifyTransaction(facts.slot, facts.code).balanceSign;
    // With sign -1 an amount of 1234 has the effect -1234, and a stored negative amount turns it
    // positive.
    facts.effect = facts.sign * facts.amount;
    facts.day = recordDay(record);
    facts.cleared = isCleared(record);
    facts.balanceForward = isBalanceForward(record);
    return facts;
}

// Call it once for each record, in register order. A balance-forward record sets the balance
// instead of adding to it: with 10000 running and 12500 carried, the step is 2500 and the chain
// stands at 12500.
std::int64_t chainStep(AccountChain& chain, const RecordFacts& facts, std::string_view record) {
    std::int64_t step = facts.effect;
    if (facts.balanceForward) step = recordMoney(record, kBalanceField) - chain.running;
    chain.running += step;
    return step;
}

PeriodPlace periodPlace(int day, int fromDay, int toDay) {
    // Must come first: without a period even a day of 0 is inside, while with either limit set it
    // falls before the period.
    if (fromDay == 0 && toDay == 0) return PeriodPlace::Inside;
    if (day == 0 || (fromDay != 0 && day < fromDay)) return PeriodPlace::Before;
    // Both limits belong to the period: with --to 20260131 that day is still inside and 20260201
    // is after.
    if (toDay != 0 && day > toDay) return PeriodPlace::After;
    return PeriodPlace::Inside;
}

}  // namespace homefin
