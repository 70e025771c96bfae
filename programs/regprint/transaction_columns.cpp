/*
 * Turns a stored transaction into what the report writer asks for: the text of a column, a whole
 * line, worksheet and DIF cells, its amount and the total line it counts toward. Column codes 1 to
 * 13 hold this together: the catalogue's order, the text switch and the cell switch must agree on
 * them. Fields are read in place at fixed offsets, so writeTransactionColumnText needs a whole
 * record and leaves the length check to its callers, which pass a record of another length through
 * fitTransaction first. Lines, label cells and date cells all take their text from that one
 * function.
 */
#include "programs/regprint/transaction_columns.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "common/register/transaction_classes.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"

namespace homefin::regprint {
namespace {

using report::CatalogueColumn;
using report::CellPart;

CatalogueColumn column(std::string description, std::string heading) {
    return {std::move(description), std::move(heading), {CellPart{}}};
}

// An amount/index column: two cells, the split amount and its index code; its heading splits
// after the 9th character.
CatalogueColumn splitColumn(char letter) {
    const std::string split = std::string("(") + letter + ")";
    // The heading is cut to match the two cells writeTransactionCells makes: for split a, "
    // Index " stands over the amount and "(a)  " over the index code.
    return {split + "Amount/Index               15",
            "   Index " + split + "   ",
            {CellPart{0, 9}, CellPart{9, 5}}};
}

report::Catalogue buildCatalogue() {
    report::Catalogue catalogue;
    // The position here is the column's code, counted from 1, so a column moved or inserted needs
    // the same change in both switches below. The number ending a description is the width of the
    // column's text, trailing blanks included: the account ID takes 3 + 2 + 2 = 7.
    catalogue.columns = {
        column("Transaction Number             8", "Trans # "),
        column("Account I.D. Code              7", "Act ID "),
        column("Reference Number               6", "Ref # "),
        column("Transaction Date               9", "  Date   "),
        column("Payee/Description             31", "Payee/Description              "),
        column("Transaction Amount            10", "  Amount  "),
        column("Transaction Balance           13", "   Balance   "),
    };
    // These become codes 8 to 13, so code - 8 is the split's number: a is 0, f is 5.
    for (char letter : std::string("abcdef")) catalogue.columns.push_back(splitColumn(letter));
    catalogue.totalsDescription = "Transaction Totals              ";
    return catalogue;
}

// The parts of a column's text, written one after the other.
struct ColumnParts {
    // Nothing here checks for room; the caller's buffer must hold all the parts together.
    char* out;
    std::size_t length = 0;
    void add(std::string_view part) {
        std::memcpy(out + length, part.data(), part.size());
        length += part.size();
    }
    void addMoney(std::string_view field, report::TextStyle style) {
        // The money writer gives back how many characters it wrote, so the next part follows
        // directly whatever the style.
        length += report::writeDisplayMoney(out + length, field, style);
    }
    void addDate(std::string_view field) {
        writeDisplayDate(out + length, field);
        length += kDisplayDateLength;
    }
    // The number right-aligned in 5 characters, a "*" for a cleared record, two blanks.
    void addNumber(int number, bool marked) {
        char digits[16];
        const auto written = static_cast<std::size_t>(
            std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
        // 42 is written as three blanks, "42" and three characters more, 8 in all. A number of six
        // digits gets no blanks and makes the text longer than its column; appendTransactionLine
        // cuts it back to the entry's width.
        for (std::size_t blank = written; blank < 5; ++blank) out[length++] = ' ';
        add(std::string_view(digits, written));
        add(marked ? "*  " : "   ");
    }
};

}  // namespace

const report::Catalogue& transactionCatalogue() {
    // Built on the first call and kept to the program's end, so the reference handed out stays
    // valid.
    static const report::Catalogue catalogue = buildCatalogue();
    return catalogue;
}

std::string transactionColumnText(int column, int number, std::string_view record,
                                  report::TextStyle style) {
    std::string text;
    appendTransactionColumnText(text, column, number, record, style);
    return text;
}

void appendTransactionColumnText(std::string& text, int column, int number, std::string_view record,
                                 report::TextStyle style) {
    // The fitted copy is a temporary that lives until the inner call returns, long enough for the
    // views taken into it.
    if (record.size() != kTransactionLength)
        return appendTransactionColumnText(text, column, number, fitTransaction(record), style);
    char written[kMaxColumnText];
    text.append(written, writeTransactionColumnText(written, column, number, record, style));
}

std::size_t writeTransactionColumnText(char* out, int column, int number, std::string_view record,
                                       report::TextStyle style) {
    // The fields are read where they stand and the parts written one after the other: a
    // report writes these texts for every record.
    auto field = [&](int number) {
        const FieldSpan span = kTransactionFields[static_cast<std::size_t>(number)];
        return std::string_view(record.data() + span.offset, span.length);
    };
    ColumnParts parts{out};
    switch (column) {
        case 1:
            // The cleared mark belongs to the printed style; in other styles a blank takes its
            // place and the width stays the same.
            parts.addNumber(number, isCleared(record) && style == report::TextStyle::Printed);
            break;
        case 2:
            parts.add("   ");
            parts.add(field(kAccountIdField));
            parts.add("  ");
            break;
        case 3:
            parts.add(field(kReferenceField));
            parts.add(" ");
            break;
        case 4:
            parts.addDate(field(kDateField));
            parts.add(" ");
            break;
        case 5:
            parts.add(field(kPayeeField));
            parts.add(" ");
            break;
        case 6:
            parts.addMoney(field(kAmountField), style);
            parts.add(" ");
            break;
        case 7:
            parts.addMoney(field(kBalanceField), style);
            parts.add(" ");
            break;
        default:
            // A code outside the catalogue writes nothing and gives length 0.
            if (column < 8 || column > 13) break;
            parts.addMoney(field(splitAmountField(column - 8)), style);
            parts.add(" ");
            parts.add(field(splitIndexField(column - 8)));
            parts.add(" ");
            break;
    }
    return parts.length;
}

void appendTransactionLine(std::string& line, const std::vector<report::PlacedEntry>& entries,
                           int number, std::string_view record, report::TextStyle style) {
    if (record.size() != kTransactionLength)
        return appendTransactionLine(line, entries, number, fitTransaction(record), style);
    // The line is put together in one buffer, appended when full and at the end.
    char buffer[2 * report::kMaxWidth];
    std::size_t length = 0;
    for (const report::PlacedEntry& entry : entries) {
        const bool column = entry.kind == report::EntryKind::Column;
        // The totals entry has no place in a record's line; a spacer goes on and is filled with
        // blanks below.
        if (!column && entry.kind != report::EntryKind::Spacer) continue;
        // A column may write up to kMaxColumnText characters before it is cut to its entry's
        // width, so that much must be free even for a narrow entry.
        const std::size_t room = std::max(entry.width, kMaxColumnText);
        // This must come before the wide spacer is handled: it empties the buffer, so the blanks
        // appended straight to the line land after the entries already put together.
        if (length + room > sizeof buffer) {
            line.append(buffer, length);
            length = 0;
        }
        if (room > sizeof buffer) {  // only a spacer can be so wide
            line.append(entry.width, ' ');
            continue;
        }
        // Text beyond the entry's width stays in the buffer but is not counted, and the next entry
        // writes over it. A spacer writes no text and is all padding.
        const std::size_t written =
            column ? std::min(entry.width, writeTransactionColumnText(buffer + length, entry.code,
                                                                      number, record, style))
                   : 0;
        if (written < entry.width)
            std::memset(buffer + length + written, ' ', entry.width - written);
        length += entry.width;
    }
    line.append(buffer, length);
}

void writeTransactionCells(report::CellWriter& cells,
                           const std::vector<report::PlacedEntry>& entries, int number,
                           std::string_view record) {
    if (record.size() != kTransactionLength)
        return writeTransactionCells(cells, entries, number, fitTransaction(record));
    auto field = [&](int number) {
        const FieldSpan span = kTransactionFields[static_cast<std::size_t>(number)];
        return std::string_view(record.data() + span.offset, span.length);
    };
    // The label and date columns keep their text; the numbers are read from their fields.
    char text[kMaxColumnText];
    // Every call reuses the same buffer, so a view it gives holds good only until the next call.
    auto columnText = [&](int column) {
        return std::string_view(text, writeTransactionColumnText(text, column, number, record,
                                                                 report::TextStyle::Cells));
    };
    for (const report::PlacedEntry& entry : entries) {
        if (entry.kind != report::EntryKind::Column) continue;
        switch (entry.code) {
            case 1:
                cells.integer(number);
                break;
            case 2:
            case 3:
            case 5:
                cells.label(columnText(entry.code));
                break;
            case 4:
                // The writer gets both the shown text and the raw field, since whether the cell is
                // a date, empty or a label is decided from the raw field.
                report::writeDateCell(cells, columnText(entry.code), field(kDateField));
                break;
            case 6:
                cells.money(transactionMoney(record, kAmountField));
                break;
            case 7:
                cells.money(transactionMoney(record, kBalanceField));
                break;
            default:
                if (entry.code < 8 || entry.code > 13) break;
                // Two cells, amount then index, in the order of the two heading parts in
                // splitColumn; with one left out, the cells after it would stand under the wrong
                // headings.
                cells.money(transactionMoney(record, splitAmountField(entry.code - 8)));
                cells.integer(splitIndex(record, entry.code - 8));
                break;
        }
    }
}

std::int64_t transactionAmount(std::string_view record) {
    // Read in place with the field's width known: a report adds up every record.
    const FieldSpan amount = kTransactionFields[kAmountField];
    // The fast read below takes its width at compile time; this stops the build if the field table
    // and that width part ways.
    static_assert(kTransactionFields[kAmountField].length == kAmountWidth);
    // A record too short to hold the field goes the slower way through transactionMoney.
    if (!holdsField(record, amount)) return transactionMoney(record, kAmountField);
    return readMoneyField<kAmountWidth>(record.data() + amount.offset);
}

TotalLines::TotalLines(const AccountTable& accounts) : slots_(accounts) {
    // Slot 0, no account, holds the cash transactions.
    for (int slot = 0; slot <= kAccountSlotCount; ++slot)
        for (int code = 0; code < 256; ++code) {
            // All 256 character values get an entry, so a damaged reference still finds a line.
            const char character = static_cast<char>(code);
            const ReportTotal total =
                classifyTransaction(slot, referenceCode(std::string_view(&character, 1)))
                    .reportTotal;
            lineOf_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(code)] =
                static_cast<std::uint8_t>(static_cast<int>(total) - 1);
        }
}

int TotalLines::line(std::string_view record) const {
    // A longer record needs no fitting here, as the fields read below lie within its first
    // kTransactionLength characters.
    if (record.size() < kTransactionLength) return line(fitTransaction(record));
    const FieldSpan id = kTransactionFields[kAccountIdField];
    const int slot = slots_.slot(record[id.offset], record[id.offset + 1]);
    // The first character of the reference decides alone: "1001" is looked up as "1".
    const char reference = record[kTransactionFields[kReferenceField].offset];
    // Where char is signed, a character above 127 would be a negative index without the cast to
    // unsigned char.
    return lineOf_[static_cast<std::size_t>(slot)][static_cast<unsigned char>(reference)];
}

}  // namespace homefin::regprint
