#pragma once
// The pieces every export writes a record with: its text in UTF-8, money as a plain decimal
// number, dates as YYYY-MM-DD, and what a record is (its account, its effect on the balance).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/statements/income_statement.h"
#include "exporter/export_books.h"

namespace homefin {

// The text without the blanks around it.
std::string_view withoutBlanks(std::string_view text);
// Appends code-page-437 text as UTF-8: every byte as the character the screen shows for it
// (the glyphs of bytes 1 to 31 and 127 too; a NUL as a blank), so that no control character
// leaves the suite.
void appendUtf8(std::string& out, std::string_view text);
// Appends cents as "-1234.56".
void appendCents(std::string& out, std::int64_t cents);
void appendNumber(std::string& out, std::int64_t number);
// Appends YYYYMMDD as "YYYY-MM-DD".
void appendIsoDay(std::string& out, int day);
// Appends the date of a record that has a calendar date of its own (recordDay is not 0) as
// "YYYY-MM-DD", copied from its MMDDYY with the century of the year window.
void appendRecordDate(std::string& out, std::string_view record);
// A money field of a whole record (the amount, the balance, a split amount), in cents: the
// reading of every pass over the register, its width known where it is read.
std::int64_t recordMoney(std::string_view record, int field);
// Appends a money field of a whole record as appendCents writes its value (with its sign turned
// when `negate`), straight from the field's digits where it holds the suite's usual form.
void appendRecordMoney(std::string& out, std::string_view record, int field, bool negate = false);
// The index code of split 0-5 of a whole record (0 for blanks or text that is no number).
int recordIndex(std::string_view record, int split);
// Appends split 0-5's index code as four digits: as stored, or the code it reads as when the
// field holds anything but four digits.
void appendRecordIndex(std::string& out, std::string_view record, int split);

// YYYYMMDD of a record's date MMDDYY (the year windowed); 0 when it is no calendar date.
int recordDay(std::string_view record);

// One record as the exports see it.
struct RecordFacts {
    int slot = 0;                // 1-15, 0 for no account (or an ID no slot holds)
    bool charge = false;         // a charge account (slots 6 to 15)
    char code = ' ';             // the first character of the reference
    std::int64_t amount = 0;     // as stored
    int sign = 1;                // the sign rule: +1 the amount adds to the balance, -1 it is
                                 // taken off
    std::int64_t effect = 0;     // what it adds to the account's balance: sign x amount
    int day = 0;                 // YYYYMMDD, 0 when undated or no calendar date
    bool cleared = false;
    bool balanceForward = false;
};

// The account slots of the books, looked up by a record's two-character ID.
class RecordReader {
  public:
    explicit RecordReader(const ExportBooks& books);
    RecordFacts facts(std::string_view record) const;
    int slotOfId(std::string_view id) const;

  private:
    statements::SlotLookup slots_;
};

// Each account's balance chain as Balance Forward computes it, and how much of it an export
// wrote: the opening balance an export puts before an account's records is what makes the
// account's total the balance GENERAL.INF holds.
struct AccountChain {
    std::int64_t running = 0;    // the balance after the records read so far
    std::int64_t exported = 0;   // the effects written
    std::int64_t later = 0;      // the effects of records dated after the period
    int firstDay = 0;            // of the first record written
};

// The effect a record has on its account's chain: its signed amount, or for a balance-forward
// record the step to the balance it carries. The chain moves on.
std::int64_t chainStep(AccountChain& chain, const RecordFacts& facts, std::string_view record);

// The day a record is written with and placed in a period by: its own, or for one without a
// calendar date the day of the record before it in the register (the suite's date when no
// record before it has one). Asked for every record, in register order.
class WrittenDays {
  public:
    explicit WrittenDays(int today) : today_(today) {}
    int of(int day) {
        if (day != 0) return last_ = day;
        return last_ != 0 ? last_ : today_;
    }

  private:
    int today_;
    int last_ = 0;
};

// Where a record stands against the period of the options.
enum class PeriodPlace { Before, Inside, After };
PeriodPlace periodPlace(int day, int fromDay, int toDay);

}  // namespace homefin
