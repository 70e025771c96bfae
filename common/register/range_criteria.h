#pragma once
// The limits of the record searches: every criterion has a lower and an upper limit typed into
// two copies of a record form. A criterion whose limits are both blank is not tested; a blank
// upper limit sets no upper bound. Text limits compare character by character in
// character-code order (so upper and lower case differ), money limits as cents, dates as keys
// that put two-digit years in time order (00-49 after 50-99). The transaction search and the
// asset/liability search build their criteria from these pieces.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace homefin {

// The records a search examines: lower to upper, a lower 0 (or blank) giving 1 and an upper 0,
// blank or beyond the register giving its last record; a lower limit beyond the register is its
// last record, and an upper limit below the lower one examines the lower record alone.
struct RecordRange {
    int first = 1;
    int last = 0;
};
RecordRange recordRange(std::string_view lower, std::string_view upper, int recordCount);

// The value of a number typed into a text: blanks are skipped, an optional sign, then digits up
// to the first other character (so a blank or a letter reads as 0).
std::int64_t typedNumber(std::string_view text);

// Text limits of equal width with the values they test.
struct TextLimits {
    bool active = false;
    bool upperApplies = false;
    std::string lower;
    std::string upper;

    bool admits(std::string_view value) const {
        return std::string_view(lower) <= value && (!upperApplies || value <= upper);
    }
};
TextLimits textLimits(std::string_view lower, std::string_view upper);

// A payee or description: both limits without their trailing blanks (an all-blank limit stays
// as it is). Equal limits find the text anywhere in the value; otherwise the value's first
// characters must lie between them: its first (length of lower) characters at or after the
// lower limit, its first (length of upper) characters at or before the upper one.
struct DescriptionLimits {
    bool active = false;
    bool upperApplies = false;
    bool anywhere = false;
    std::string lower;
    std::string upper;

    bool admits(std::string_view value) const;
};
DescriptionLimits descriptionLimits(std::string_view lower, std::string_view upper);

// Money limits typed as shown money ("#####.##"), in cents. A blank lower limit lies below
// every amount a record can hold, so it sets no lower bound.
struct MoneyLimits {
    bool active = false;
    bool upperApplies = false;
    std::int64_t lower = 0;
    std::int64_t upper = 0;

    bool admits(std::int64_t cents) const {
        return lower <= cents && (!upperApplies || cents <= upper);
    }
};
inline constexpr std::int64_t kBelowEveryAmount = -10000000;  // -100000.00
MoneyLimits moneyLimits(std::string_view lower, std::string_view upper);

// The key of a record date MMDDYY: "YYYYMMDD" with the two-digit-year window, 8 blanks for a
// blank date (before every date), a year that is no two digits behind two blanks.
using DateKey = std::array<char, 8>;
DateKey dateKey(std::string_view recordDate);
inline std::string_view keyText(const DateKey& key) {
    return {key.data(), key.size()};
}

// The same key as a number, for comparing keys quickly: its eight characters read as one
// big-endian integer (so the numbers are in the order of the keys).
std::uint64_t dateOrder(std::string_view recordDate);

// Date limits typed as MM/DD/YY, tested against record dates MMDDYY. A record without a date
// fails every date criterion with a lower limit.
struct DateLimits {
    bool active = false;
    bool upperApplies = false;
    std::uint64_t lower = 0;
    std::uint64_t upper = 0;

    bool admits(std::string_view recordDate) const {
        const std::uint64_t order = dateOrder(recordDate);
        return lower <= order && (!upperApplies || order <= upper);
    }
};
DateLimits dateLimits(std::string_view lowerShown, std::string_view upperShown);

}  // namespace homefin
