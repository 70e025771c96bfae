/*
 * Sums transaction records into income and expenses by category and by month over a period.
 * statementPeriod turns two shown dates into comparable day numbers and a first month; SlotLookup
 * finds a record's account slot without searching the account table for each record. Both
 * addRecord forms go through countRecord, which keeps the statement itself and reports each amount
 * to a callback, so the version that also fills CategoryMonths follows the same rules. The
 * statement's period must be set before the first record is added, because it decides which
 * records count.
 */
#include "common/statements/income_statement.h"

#include "common/register/transaction_classes.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/split_categories.h"
#include "formats/transaction_record.h"

namespace homefin::statements {
namespace {

// A date MMDDYY as YYYYMMDD; -1 when it is not six digits or names no month.
int dayNumber(std::string_view date) {
    unsigned digits[6];
    unsigned bad = 0;
    for (int i = 0; i < 6; ++i) {
        // The unsigned subtraction wraps for characters below '0', so the single test for more
        // than 9 catches bad characters on both sides. The caller must supply at least six
        // characters.
        digits[i] = static_cast<unsigned>(date[static_cast<std::size_t>(i)] - '0');
        bad |= digits[i] > 9 ? 1u : 0u;
    }
    const int month = static_cast<int>(digits[0] * 10 + digits[1]);
    if (bad != 0 || month < 1 || month > 12) return -1;
    // "031526" becomes 20260315: with the year in front, a plain integer comparison puts dates in
    // order.
    return calendarYear(static_cast<int>(digits[4] * 10 + digits[5])) * 10000 + month * 100 +
           static_cast<int>(digits[2] * 10 + digits[3]);
}

int monthNumber(int day) {
    // Numbers months without a break across years: 20251231 gives 2025 * 12 + 11 = 24311 and
    // 20260101 gives 24312.
    return day / 10000 * 12 + day / 100 % 100 - 1;
}

}  // namespace

int StatementPeriod::monthOf(std::string_view recordDate) const {
    if (recordDate.size() < 6) return -1;
    const int day = dayNumber(recordDate);
    // The -1 of an unreadable date lies below the start of the period, so it is refused here
    // together with dates out of range.
    if (day < from || day > to) return -1;
    return monthNumber(day) - firstMonth;
}

std::optional<StatementPeriod> statementPeriod(std::string_view fromShown,
                                               std::string_view toShown) {
    if (!isCalendarDate(fromShown) || !isCalendarDate(toShown)) return std::nullopt;
    StatementPeriod period;
    period.fromShown = std::string(fromShown.substr(0, 8));
    period.toShown = std::string(toShown.substr(0, 8));
    period.from = dayNumber(recordDate(period.fromShown));
    period.to = dayNumber(recordDate(period.toShown));
    // Both ends belong to the period, so equal dates make a valid period of one day.
    if (period.to < period.from) return std::nullopt;
    period.firstMonth = monthNumber(period.from);
    // Calendar months touched, not months elapsed: 11/15/25 to 02/10/26 gives 24313 - 24310 + 1 =
    // 4.
    period.monthCount = monthNumber(period.to) - period.firstMonth + 1;
    return period;
}

std::int64_t IncomeStatement::totalIncome() const {
    // Starts from the money of no category, so the total covers all that was counted and not just
    // the categories.
    std::int64_t total = notCategorised.income;
    for (const Amounts& amounts : categories) total += amounts.income;
    return total;
}

std::int64_t IncomeStatement::totalExpenses() const {
    std::int64_t total = notCategorised.expenses;
    for (const Amounts& amounts : categories) total += amounts.expenses;
    return total;
}

SlotLookup::SlotLookup(const AccountTable& accounts) {
    for (int slot = kAccountSlotCount; slot >= 1; --slot) {
        const std::string& id = accounts.slot(slot).id;
        // Where an ID occurs in more than one slot, only the slot accounts.find returns is
        // entered, so this table and the account table give the same answer.
        if (id.size() < 2 || accounts.find(id) != slot) continue;
        // The two ID characters form a 16-bit index, "CH" being 0x4348. The casts to unsigned char
        // keep characters above 127 from giving a negative index.
        slots_[static_cast<unsigned char>(id[0]) << 8 | static_cast<unsigned char>(id[1])] =
            static_cast<std::uint8_t>(slot);
    }
}

int SlotLookup::slotOf(std::string_view record) const {
    const std::size_t offset = kTransactionFields[kAccountIdField].offset;
    // A record too short to hold the account ID gives 0, which is no slot, as slots count from 1.
    if (record.size() < offset + 2) return 0;
    return slots_[static_cast<unsigned char>(record[offset]) << 8 |
                  static_cast<unsigned char>(record[offset + 1])];
}

bool isIncome(int slot, char referenceCode) {
    const int sign = classifyTransaction(slot, referenceCode).balanceSign;
    const bool charge = slot >= 1 && slot <= kAccountSlotCount &&
                        accountKindOfSlot(slot) == AccountKind::Charge;
    // On a charge account the balance is money owed, so a transaction that lowers it counts as
    // income and one that raises it as an expense. A sign of 0 is not income on either kind.
    return charge ? sign < 0 : sign > 0;
}

namespace {

// The one routine that counts a record: `split(sequence, month, income, cents)` is told each
// amount counted, sequence 0 for the money of no category.
template <typename OnAmount>
void countRecord(IncomeStatement& statement, const SlotLookup& slots, int recordNumber,
                 std::string_view record, OnAmount onAmount) {
    // Only the latest number is remembered, so a record offered twice in a row counts once, but
    // one that comes back after another record counts again. The number is stored before the tests
    // below, so a rejected record is remembered too.
    if (recordNumber == statement.lastRecordNumber) return;
    statement.lastRecordNumber = recordNumber;
    // The exact length is checked first because the field reads below use fixed offsets without
    // further checks.
    if (record.size() != kTransactionLength || balanceForwardRecord(record)) return;
    const auto& date = kTransactionFields[kDateField];
    const int month = statement.period.monthOf(record.substr(date.offset, date.length));
    if (month < 0) return;
    const char reference = record[kTransactionFields[kReferenceField].offset];
    const bool income = isIncome(slots.slotOf(record), reference);
    // One bit for each side, so a category that has seen both income and expenses holds 3.
    const std::uint8_t side = income ? 1 : 2;
    std::int64_t recordTotal = 0;
    bool counted = false;
    // The amount less its category splits: the splits coded 0000 (or with a code of no
    // category) and what no split covers. Asset/liability splits stand apart from the amount.
    std::int64_t notCategorised =
        readMoneyField<kAmountWidth>(record.data() + kTransactionFields[kAmountField].offset);
    for (int split = 0; split < kSplitCount; ++split) {
        const int sequence = splitCategory(record, split);
        if (sequence == 0) continue;
        const std::int64_t cents = readMoneyField<kAmountWidth>(
            record.data() + kTransactionFields[splitAmountField(split)].offset);
        // An amount of 100.00 with category splits of 60.00 and 25.00 leaves 15.00 here. Splits
        // that exceed the amount leave a negative rest, which is counted as well.
        notCategorised -= cents;
        Amounts& category = statement.categories[static_cast<std::size_t>(sequence - 1)];
        (income ? category.income : category.expenses) += cents;
        onAmount(sequence, month, income, cents);
        // Marked even when the split's amount is zero, so the flag tells that a category was used
        // where its sums cannot.
        statement.counted[static_cast<std::size_t>(sequence - 1)] |= side;
        recordTotal += cents;
        counted = true;
    }
    if (notCategorised != 0) {
        Amounts& none = statement.notCategorised;
        (income ? none.income : none.expenses) += notCategorised;
        onAmount(0, month, income, notCategorised);
        statement.notCategorisedCounted |= side;
        // With the rest added, recordTotal is the record's full amount again: 60.00 + 25.00 +
        // 15.00 = 100.00.
        recordTotal += notCategorised;
        counted = true;
    }
    // months has room for kChartMonths only. Later months of a longer period still count in the
    // categories and the totals, but not here.
    if (counted && month < kChartMonths) {
        Amounts& inMonth = statement.months[static_cast<std::size_t>(month)];
        (income ? inMonth.income : inMonth.expenses) += recordTotal;
    }
    // A record of amount zero with no category split reaches this point uncounted and does not
    // raise the number of transactions.
    if (counted) ++statement.transactions;
}

}  // namespace

void addRecord(IncomeStatement& statement, const SlotLookup& slots, int recordNumber,
               std::string_view record) {
    countRecord(statement, slots, recordNumber, record, [](int, int, bool, std::int64_t) {});
}

void addRecord(IncomeStatement& statement, CategoryMonths& months, const SlotLookup& slots,
               int recordNumber, std::string_view record) {
    countRecord(statement, slots, recordNumber, record,
                [&](int sequence, int month, bool income, std::int64_t cents) {
                    // The same limit as for the statement's own months, and it guards the array
                    // indexes below. Sequence 0 has its own row, and categories count from 1,
                    // hence the subtraction.
                    if (month >= kChartMonths) return;
                    Amounts& amounts =
                        sequence == 0
                            ? months.notCategorised[static_cast<std::size_t>(month)]
                            : months.categories[static_cast<std::size_t>(sequence - 1)]
                                               [static_cast<std::size_t>(month)];
                    (income ? amounts.income : amounts.expenses) += cents;
                });
}

}  // namespace homefin::statements
