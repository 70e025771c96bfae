/*
 * Adds up income and expenses by category and by month for the records dated within a period.
 * statementPeriod checks the two dates and fixes the first month; addRecord then takes one record
 * at a time, uses SlotLookup and isIncome to choose the side, and adds each categorized split to
 * the statement. The side is decided once for the whole record, so all its splits fall on it. The
 * totals are summed from the categories when asked for.
 */
#include "programs/incst/income_statement.h"

#include "common/register/range_criteria.h"
#include "common/register/transaction_classes.h"
#include "formats/dates.h"
#include "formats/split_categories.h"
#include "formats/transaction_record.h"

namespace homefin::incst {
namespace {

// Counts months without a break across years, so that subtraction gives a distance: December 2025
// is 24311 and January 2026 is 24312. The text must already be checked as a date, since the digits
// are read by position.
int monthNumber(std::string_view shown) {
    const int month = (shown[0] - '0') * 10 + (shown[1] - '0');
    const int year = calendarYear((shown[6] - '0') * 10 + (shown[7] - '0'));
    return year * 12 + month - 1;
}

// Position 0 is the highest byte, the first character of the year.
int digit(std::uint64_t order, int position) {
    return static_cast<int>((order >> (8 * (7 - position))) & 0xFF) - '0';
}

}  // namespace

int StatementPeriod::monthOf(std::uint64_t order) const {
    // The packed characters compare in date order, so both end days are included.
    if (order < from || order > to) return -1;
    // The order holds "YYYYMMDD" a character a byte.
    const int year = digit(order, 0) * 1000 + digit(order, 1) * 100 + digit(order, 2) * 10 +
                     digit(order, 3);
    const int month = digit(order, 4) * 10 + digit(order, 5);
    // A damaged date can still sort inside the period: "20251300" falls between "20251201" and
    // "20260131".
    if (month < 1 || month > 12) return -1;
    // The result counts from 0: in a period that starts in November 2025, January 2026 is month 2.
    return year * 12 + month - 1 - firstMonth;
}

std::optional<StatementPeriod> statementPeriod(std::string_view fromShown,
                                               std::string_view toShown) {
    if (!isCalendarDate(fromShown) || !isCalendarDate(toShown)) return std::nullopt;
    StatementPeriod period;
    period.fromShown = std::string(fromShown.substr(0, 8));
    period.toShown = std::string(toShown.substr(0, 8));
    period.from = dateOrder(recordDate(period.fromShown));
    period.to = dateOrder(recordDate(period.toShown));
    if (period.to < period.from) return std::nullopt;
    period.firstMonth = monthNumber(period.fromShown);
    // Part months count whole: November 15, 2025 to January 10, 2026 gives 3.
    period.monthCount = monthNumber(period.toShown) - period.firstMonth + 1;
    return period;
}

std::int64_t IncomeStatement::totalIncome() const {
    std::int64_t total = 0;
    for (const Amounts& amounts : categories) total += amounts.income;
    return total;
}

std::int64_t IncomeStatement::totalExpenses() const {
    std::int64_t total = 0;
    for (const Amounts& amounts : categories) total += amounts.expenses;
    return total;
}

SlotLookup::SlotLookup(const AccountTable& accounts) {
    for (int slot = kAccountSlotCount; slot >= 1; --slot) {
        const std::string& id = accounts.slot(slot).id;
        // Where slots share an ID, only the one that find returns is entered, so both lookups
        // agree.
        if (id.size() < 2 || accounts.find(id) != slot) continue;
        slots_[static_cast<unsigned char>(id[0]) << 8 | static_cast<unsigned char>(id[1])] =
            static_cast<std::uint8_t>(slot);
    }
}

int SlotLookup::slotOf(std::string_view record) const {
    const std::size_t offset = kTransactionFields[kAccountIdField].offset;
    if (record.size() < offset + 2) return 0;
    return slots_[static_cast<unsigned char>(record[offset]) << 8 |
                  static_cast<unsigned char>(record[offset + 1])];
}

bool isIncome(int slot, char referenceCode) {
    const int sign = classifyTransaction(slot, referenceCode).balanceSign;
    // The slot range is tested first, so accountKindOfSlot is asked only about real slots. On a
    // charge account the sign is read the other way round: a negative one is income. A sign of 0
    // is an expense on either kind.
    const bool charge = slot >= 1 && slot <= kAccountSlotCount &&
                        accountKindOfSlot(slot) == AccountKind::Charge;
    return charge ? sign < 0 : sign > 0;
}

void addRecord(IncomeStatement& statement, const SlotLookup& slots, int recordNumber,
               std::string_view record) {
    // Only the latest number is remembered, so repeats of a record must follow one another to be
    // counted once.
    if (recordNumber == statement.lastRecordNumber) return;
    statement.lastRecordNumber = recordNumber;
    if (record.size() != kTransactionLength || balanceForwardRecord(record)) return;
    const auto& date = kTransactionFields[kDateField];
    const int month = statement.period.monthOf(dateOrder(record.substr(date.offset, date.length)));
    if (month < 0) return;
    const char reference = record[kTransactionFields[kReferenceField].offset];
    const bool income = isIncome(slots.slotOf(record), reference);
    bool counted = false;
    for (int split = 0; split < kSplitCount; ++split) {
        // Categories are numbered from 1, and 0 means that the split has none.
        const int sequence = splitCategory(record, split);
        if (sequence == 0) continue;
        const std::int64_t cents = transactionMoney(record, splitAmountField(split));
        Amounts& category = statement.categories[static_cast<std::size_t>(sequence - 1)];
        (income ? category.income : category.expenses) += cents;
        // Bit 1 stands for income and bit 2 for expenses, so 3 means both. A category whose
        // amounts cancel to 0 still shows that it was used.
        statement.counted[static_cast<std::size_t>(sequence - 1)] |= income ? 1 : 2;
        // Later months still count in the categories, so over a long period the months can add up
        // to less than the totals.
        if (month < kChartMonths) {
            Amounts& inMonth = statement.months[static_cast<std::size_t>(month)];
            (income ? inMonth.income : inMonth.expenses) += cents;
        }
        counted = true;
    }
    // Counts the record once, however many of its splits had a category.
    if (counted) ++statement.transactions;
}

}  // namespace homefin::incst
