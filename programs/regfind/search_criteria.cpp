/*
 * Turns the two sets of typed limits into tests and applies them to records. The limits start
 * blank in the form's widths, are filled elsewhere, and are read once by prepareSearch, which
 * settles the record range, the clearance filter and the mode of the reference test. Each record
 * then goes through matches, which cuts its fields out by position and stops at the first test
 * that fails. A test whose limits are not active is skipped.
 */
#include "programs/regfind/search_criteria.h"

#include "formats/fixed_fields.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"

namespace homefin::regfind {
namespace {

// A letter "a" or later in character order starts a reference code; anything before it (a
// digit, a blank) is a cheque number or no reference.
constexpr bool startsCode(char c) {
    // Compared as unsigned, because a plain char may be signed and a byte above 127 would then
    // count as lower than any letter. Capitals come before "a", so "A" does not start a code.
    return static_cast<unsigned char>(c) >= static_cast<unsigned char>('a');
}

// The result points into `record`, which must outlive it and reach at least to the field's offset,
// as substr throws beyond the end. That is why matches pads short records first.
inline std::string_view fieldOf(std::string_view record, int field) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    return record.substr(span.offset, span.length);
}

// The one letter of a limit typed as that letter and four blanks, else 0.
char singleLetterOf(std::string_view limit) {
    // "d    " gives 'd', while "cd   " and " d   " give 0. The test for empty comes first, since
    // limit[0] and substr(1) need a character.
    if (limit.empty() || isBlankChar(limit[0]) || !isBlank(limit.substr(1))) return 0;
    return limit[0];
}

std::string fitted(const SearchLimits& limits, int criterion, std::size_t width) {
    return fitRecord(limits[static_cast<std::size_t>(criterion)], width);
}

}  // namespace

// The record number has no entry in searchWidths, so criterion 1 reads entry 0 and so on. A width
// of zero or less becomes 1, which keeps every limit at least one character long.
SearchLimits blankLimits(const FormDescription& form) {
    SearchLimits limits;
    limits[kNumberCriterion] = std::string(kNumberCriterionWidth, ' ');
    for (int criterion = 1; criterion < kCriterionCount; ++criterion) {
        const int width = form.searchWidths[static_cast<std::size_t>(criterion - 1)];
        limits[static_cast<std::size_t>(criterion)] =
            std::string(static_cast<std::size_t>(width > 0 ? width : 1), ' ');
    }
    return limits;
}

SearchCriteria blankCriteria(const FormDescription& form) {
    return {blankLimits(form), blankLimits(form)};
}

// With limits "c" and "p", "cd" passes as text and "100" fails. With a blank lower limit and "200"
// above, 100, 200 and a blank reference (0) pass and 250 fails.
bool ReferenceLimits::admits(std::string_view reference) const {
    const char first = reference.empty() ? ' ' : reference[0];
    if (codeLetters && startsCode(first)) {
        if (singleLetter != 0) return reference.find(singleLetter) != std::string_view::npos;
        return text.admits(reference);
    }
    if (codeLetters || startsCode(first)) return false;
    const std::int64_t number = typedNumber(reference);
    return lowerNumber <= number && (!text.upperApplies || number <= upperNumber);
}

bool PreparedSearch::matches(std::string_view given) const {
    // Declared outside the block because `record` may refer to it until the end of the method.
    std::string padded;
    std::string_view record = given;
    if (record.size() < kTransactionLength) {
        padded = fitTransaction(given);
        record = padded;
    }
    const char flag = record[0];
    // Each filter rejects just the opposite flag, so a record with some other flag passes both.
    if (clearance == ClearanceFilter::ClearedOnly && flag == kOutstanding) return false;
    if (clearance == ClearanceFilter::OutstandingOnly && flag == kCleared) return false;

    if (account.active && !account.admits(fieldOf(record, kAccountIdField))) return false;
    if (reference.text.active && !reference.admits(fieldOf(record, kReferenceField))) return false;
    if (date.active && !date.admits(fieldOf(record, kDateField))) return false;
    if (payee.active && !payee.admits(fieldOf(record, kPayeeField))) return false;
    if (amount.active && !amount.admits(readMoney(fieldOf(record, kAmountField)))) return false;
    if (splitAmount.active) {
        bool found = false;
        for (int split = 0; split < kSplitCount && !found; ++split) {
            const std::int64_t cents = readMoney(fieldOf(record, splitAmountField(split)));
            // An unused split (no amount) counts only where an index criterion asks for it.
            if (cents == 0 && !indexCode.active) continue;
            found = splitAmount.admits(cents);
        }
        if (!found) return false;
    }
    // A search of its own over the splits: 40.00 under index 101 and 10.00 under 105 together
    // satisfy amount 40.00 with index 105.
    if (indexCode.active) {
        bool found = false;
        for (int split = 0; split < kSplitCount && !found; ++split)
            found = indexCode.admits(fieldOf(record, splitIndexField(split)));
        if (!found) return false;
    }
    return true;
}

PreparedSearch prepareSearch(const SearchCriteria& criteria, ClearanceFilter clearance,
                             int recordCount) {
    const SearchLimits& lower = criteria.lower;
    const SearchLimits& upper = criteria.upper;
    auto limitsOf = [&](int criterion, std::size_t width) {
        return textLimits(fitted(lower, criterion, width), fitted(upper, criterion, width));
    };
    PreparedSearch search;
    search.range = recordRange(lower[kNumberCriterion], upper[kNumberCriterion], recordCount);
    search.clearance = clearance;
    search.account = limitsOf(kAccountCriterion, kTransactionFields[kAccountIdField].length);

    ReferenceLimits& reference = search.reference;
    reference.text = limitsOf(kReferenceCriterion, kReferenceWidth);
    // One limit is enough to choose the mode: a blank lower limit with "p" above searches codes,
    // not cheque numbers.
    reference.codeLetters = reference.text.active && (startsCode(reference.text.lower[0]) ||
                                                      startsCode(reference.text.upper[0]));
    if (reference.codeLetters) {
        const char letter = singleLetterOf(reference.text.lower);
        // Both limits must be the same letter. "d" to "p" remains a range of text.
        if (letter != 0 && reference.text.lower == reference.text.upper)
            reference.singleLetter = letter;
    }
    reference.lowerNumber = typedNumber(reference.text.lower);
    reference.upperNumber = typedNumber(reference.text.upper);

    search.date = dateLimits(lower[kDateCriterion], upper[kDateCriterion]);
    const std::size_t payeeWidth = kTransactionFields[kPayeeField].length;
    search.payee = descriptionLimits(fitted(lower, kPayeeCriterion, payeeWidth),
                                     fitted(upper, kPayeeCriterion, payeeWidth));
    search.amount = moneyLimits(lower[kAmountCriterion], upper[kAmountCriterion]);
    search.splitAmount = moneyLimits(lower[kSplitAmountCriterion], upper[kSplitAmountCriterion]);
    // The width of the first split's index field serves for all six.
    search.indexCode = limitsOf(kIndexCriterion, kTransactionFields[splitIndexField(0)].length);
    return search;
}

PreparedSearch allTransactions(int recordCount) {
    PreparedSearch search;
    // With no records the range is 1 to 0, so a loop from first to last does nothing.
    search.range = {1, recordCount};
    return search;
}

}  // namespace homefin::regfind
