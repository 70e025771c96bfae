#pragma once
// The values of the asset/liability form as the user types them, their checks, and the record
// they make. Field k (1 to 7) is record number, description, original amount, original date,
// index number, last modified date and current value, each held in its shown form (amounts
// "######.##", dates MM/DD/YY).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/asset_form_description.h"
#include "formats/dates.h"

namespace homefin::holdrec {

using AssetValues = std::array<std::string, kAssetFormFields>;

enum AssetFormField : int {
    kNumberEntry = 1,
    kDescriptionEntry,
    kCostEntry,
    kPurchaseDateEntry,
    kIndexEntry,
    kModifiedDateEntry,
    kValueEntry,
};

// The shown values of a record, and blank values of the form's widths (the search limits).
AssetValues valuesOfRecord(std::string_view record);
AssetValues blankValues();
// The 90-character record of the values: the number, description, amounts as money text,
// dates MMDDYY, the index and four blanks.
std::string recordOfValues(const AssetValues& values);

// Where a blank value is taken: the record form wants an amount and an index, the search
// forms take blanks as "no limit".
enum class Blanks { Refused, Accepted };

// A typed amount within -99999.99 and 999999.99, shown again as "######.##"; nothing for a
// value out of range (or a blank where blanks are refused).
struct Checked {
    bool valid = false;
    std::string text;
};
Checked checkAmount(std::string_view typed, Blanks blanks);
// 8 blanks, or MM/DD/YY with a month 1-12 and a day the month table allows.
Checked checkAssetDate(std::string_view typed, const DayTable& days);
// 2000 <= index < 4000, as four digits.
Checked checkIndex(std::string_view typed, Blanks blanks);

// True when the index number or the description differs between two records.
bool indexOrDescriptionChanged(std::string_view before, std::string_view after);

}  // namespace homefin::holdrec
