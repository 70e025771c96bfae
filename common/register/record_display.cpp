/*
 * Turns raw transaction and asset/liability records into text on the console, either as one line
 * of a list or as single fields placed in a form. Fields are picked from the record by number,
 * money and dates go through the display formatters, and the text is clipped to the list line or
 * the screen edge. Labels and values are written separately: the drawing functions print the
 * labels with their attribute, and the show functions put bare characters into the cells between
 * them. A caller can therefore draw the form once and show one record after another in it.
 */
#include "common/register/record_display.h"

#include <algorithm>
#include <array>

#include "common/screen/screen_routines.h"
#include "formats/asset_record.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin {
namespace {

struct Position {
    int row;
    int column;
};

// Characters only: the form and the list are coloured by their callers.
void putCharacters(ProgramContext& context, std::string_view text, Position at) {
    Screen& screen = context.console.screen();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int column = at.column + static_cast<int>(i);
        if (Screen::contains(at.row, column))
            screen.at(at.row, column).character = static_cast<std::uint8_t>(text[i]);
    }
}

// Overwrites in place, so the line keeps its length: at offset 67 of a 78-character line at most
// 11 characters of the text are taken. The offset must not lie beyond the end of the line, where
// replace throws.
void putInto(std::string& line, std::size_t offset, std::string_view text) {
    line.replace(offset, std::min(text.size(), line.size() - offset),
                 text.substr(0, line.size() - offset));
}

std::string shownMoney(std::string_view record, int field) {
    return displayMoneyField(transactionField(record, field));
}

std::string shownDate(std::string_view record) {
    return displayDate(transactionField(record, kDateField));
}

// Two splits share a row: split 0 is at row 20, column 41, split 1 at column 62, split 2 on row
// 21. An index stands 12 columns to the right of its amount. The rows are absolute and fit a form
// drawn from row 14, whose amount row is 14 + 6 = 20.
constexpr std::array<Position, kSplitCount> kSplitAmountAt{
    {{20, 41}, {20, 62}, {21, 41}, {21, 62}, {22, 41}, {22, 62}}};
constexpr std::array<Position, kSplitCount> kSplitIndexAt{
    {{20, 53}, {20, 74}, {21, 53}, {21, 74}, {22, 53}, {22, 74}}};

}  // namespace

// A negative number gives 0000 and 37 gives 0037; a number of five digits is not cut.
std::string recordNumberText(int recordNumber) {
    std::string digits = std::to_string(std::max(recordNumber, 0));
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

std::string formatListLine(std::string_view record) {
    std::string line(kListLineLength, ' ');
    putInto(line, 1, transactionField(record, kAccountIdField));
    if (isCleared(record)) line[3] = '*';
    putInto(line, 7, transactionField(record, kReferenceField));
    putInto(line, 15, shownDate(record));
    putInto(line, 25, transactionField(record, kPayeeField));
    // The amount has offsets 57 to 66; the balance is written after it and covers anything longer.
    putInto(line, 57, shownMoney(record, kAmountField));
    putInto(line, 67, shownMoney(record, kBalanceField));
    return line;
}

void showTransaction(ProgramContext& context, int recordNumber, std::string_view record) {
    // The mark cell is written for an uncleared record too, or the star of the record shown before
    // would stay. Four digits and the mark fill columns 18 to 22, right up to the label at column
    // 23.
    putCharacters(context, recordNumberText(recordNumber) + (isCleared(record) ? "*" : " "),
                  {15, 18});
    putCharacters(context, transactionField(record, kAccountIdField) + "  ", {15, 36});
    putCharacters(context, transactionField(record, kReferenceField), {15, 53});
    putCharacters(context, shownDate(record), {15, 70});
    putCharacters(context, transactionField(record, kPayeeField), {17, 22});
    putCharacters(context, shownMoney(record, kAmountField), {20, 25});
    putCharacters(context, shownMoney(record, kBalanceField), {22, 23});
    for (int split = 0; split < kSplitCount; ++split) {
        putCharacters(context, shownMoney(record, splitAmountField(split)), kSplitAmountAt[split]);
        putCharacters(context, transactionField(record, splitIndexField(split)),
                      kSplitIndexAt[split]);
    }
}

void drawTransactionForm(ProgramContext& context, FormVariant variant, int topRow) {
    constexpr std::uint8_t kFormAttribute = 31;  // 112 on a monochrome display, by printAt
    const bool full = variant == FormVariant::Full;
    auto put = [&](const std::string& text, int rowOffset, int column) {
        printAt(context, text, topRow + rowOffset, column, kFormAttribute);
    };
    auto blanks = [](int count) { return std::string(count, ' '); };
    // The cells between the values of the amount rows.
    auto gaps = [&](int rowOffset) {
        // These gaps leave columns 40 to 49 and 61 to 70 for amounts, and 52 to 57 and 73 to 78
        // for indexes; showTransaction starts its split values one column inside them.
        put(blanks(6), rowOffset, 34);
        put(blanks(2), rowOffset, 50);
        put(blanks(3), rowOffset, 58);
        put(blanks(2), rowOffset, 71);
        put(blanks(2), rowOffset, 79);
    };

    put(blanks(80), 0, 1);
    put("  Transaction # ", 1, 1);
    put("    Acct ID ", 1, 23);
    put("     Ref # ", 1, 41);
    put("     Date ", 1, 59);
    put(blanks(2), 1, 79);
    put(blanks(80), 2, 1);
    put("  Payee/Description ", 3, 1);
    put(blanks(2), 3, 79);
    put(blanks(80), 4, 1);
    put(blanks(41), 5, 1);
    put(full ? "Amount     Index  " : blanks(19), 5, 42);
    put("   Amount     Index  ", 5, 60);
    put("  Transaction Amount ", 6, 1);
    // The short form blanks columns 34 to 57, where the full form has its first amount and index
    // pair, and keeps the pair that begins at column 61.
    if (!full) put(blanks(24), 6, 34);
    gaps(6);
    if (!full) {
        put(blanks(80), 7, 1);
        return;
    }
    put(blanks(39), 7, 1);
    gaps(7);
    put("     Account Balance ", 8, 1);
    gaps(8);
    put(blanks(80), 9, 1);
}

// The rows move with topRow, unlike those of showTransaction. The places are looked up by form
// field number, so their order must be that of the fields.
void showAssetRecord(ProgramContext& context, std::string_view record, int topRow,
                     const AssetFieldPlaces& places) {
    for (int field = 0; field < kAssetFormFields; ++field) {
        const AssetFieldPlace& place = places[static_cast<std::size_t>(field)];
        putCharacters(context, fitText(shownAssetField(record, field), place.width),
                      {topRow + place.rowOffset, place.column});
    }
}

void drawTransactionListScreen(ProgramContext& context, const ListWindow& window) {
    clearWorkArea(context);
    printAt(context, kTransactionListHeader, 5, 2, 7);
    printAt(context, kTransactionListUnderline, 6, 2, 7);
    drawList(context, window);
    drawTransactionForm(context, FormVariant::Full, kTransactionFormRow);
}

}  // namespace homefin
