#pragma once
// The limits of a transaction search and the test of a record against them. The user types
// eight criteria twice, as lower and as upper limits, into two copies of the transaction form;
// before the scan they are prepared once into the tests below, which are then applied to every
// record of the range in record order.

#include <array>
#include <string>
#include <string_view>

#include "common/register/range_criteria.h"
#include "formats/form_description.h"

namespace homefin::regfind {

enum Criterion : int {
    kNumberCriterion = 0,  // the record number
    kAccountCriterion,
    kReferenceCriterion,
    kDateCriterion,  // MM/DD/YY
    kPayeeCriterion,
    kAmountCriterion,       // "#####.##"
    kSplitAmountCriterion,  // any of the six split amounts
    kIndexCriterion,        // any of the six index codes
};
constexpr int kCriterionCount = 8;
constexpr std::size_t kNumberCriterionWidth = 4;

// One set of limits as typed, each value as wide as its field (blank: all spaces).
using SearchLimits = std::array<std::string, kCriterionCount>;

struct SearchCriteria {
    SearchLimits lower;
    SearchLimits upper;
};

// Blank limits in the widths of the form description (the record number 4 characters wide).
SearchLimits blankLimits(const FormDescription& form);
SearchCriteria blankCriteria(const FormDescription& form);

enum class ClearanceFilter { Off, ClearedOnly, OutstandingOnly };

// The reference criterion. In code-letter mode (a limit starting with a letter "a" or later)
// only references starting with such a letter can pass: with a single code letter (both limits
// that one letter) when the letter occurs anywhere in the reference, else between the limits as
// text. In numeric mode only the others can: cheque numbers (and blank references, as 0)
// between the limits read as numbers.
struct ReferenceLimits {
    TextLimits text;
    bool codeLetters = false;
    char singleLetter = 0;  // 0: none
    std::int64_t lowerNumber = 0;
    std::int64_t upperNumber = 0;

    bool admits(std::string_view reference) const;
};

struct PreparedSearch {
    RecordRange range;
    ClearanceFilter clearance = ClearanceFilter::Off;
    TextLimits account;
    ReferenceLimits reference;
    DateLimits date;
    DescriptionLimits payee;
    MoneyLimits amount;
    MoneyLimits splitAmount;
    TextLimits indexCode;

    // True when a record of the range passes the clearance filter and every active test, taken
    // in criterion order (the first failing test rejects it).
    bool matches(std::string_view record) const;
};

PreparedSearch prepareSearch(const SearchCriteria& criteria, ClearanceFilter clearance,
                             int recordCount);
// "ALL TRANSACTIONS": records 1 to N, no test.
PreparedSearch allTransactions(int recordCount);

}  // namespace homefin::regfind
