// The search over a varied ASSTLIAB.DAT, compared line by line with the outcome recorded in
// search_outcome_expected.txt: for each set of limits the records found and, once they are
// stored as the last search, the entries of ALSSEARC.DAT and field 3 of ARECORD.CNT. The
// searches run one after the other on the same disk, so a shorter search leaves the entries of
// a longer one behind it. The file mixes deleted records, descriptions in either case and with
// leading blanks, damaged amounts and dates, blank and odd indexes, a last record cut short, and
// a range that reaches past the end of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "formats/asset_record.h"
#include "formats/counters.h"
#include "programs/holdrec/asset_search.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/program_fixture.h"
#include "tests/support/record_text.h"
#include "tests/support/recorded_outcome.h"

namespace homefin::holdrec {
namespace {

// The same sequence of choices on every machine.
struct Choices : testing::FixedChoices {
    // Another seed gives other records, and the recorded outcome would then no longer match.
    Choices() : FixedChoices(20261224u) {}
};

// The legend repeats this number as text, and the search from record 410 up is placed to reach the
// end of a file of this length.
constexpr int kRecords = 420;

// Builds the whole register as one string, with the records numbered from 1 in file order.
// Well-formed values are drawn first, then some amounts are damaged and some records deleted, so a
// deleted record can also carry a damaged field. The end is cut off last.
std::string assetFile() {
    Choices choices;
    const char* const descriptions[] = {
        "FAMILY CAR", "CAR",        "CARAVAN",       "car boot",  "  CAR PORT",  "HOUSE",
        "HOUSE CAR",  "SCAR",       "BOAT",          "",          "ZEBRA",       "A",
        "CA",         "CAR LOAN 2", "MORTGAGE",      "caravan",   "C",           "CARS CARS",
        "HOUSEBOAT",  "B",          "\x80NON ASCII", "Z  CAR  Z", "HOUSE      ", "CARAVAN CAR"};
    // 2999 and 3000 are the two sides of the border between assets and liabilities; the blank,
    // lettered and short ones are not four-digit indexes.
    const char* const indexes[] = {"2100", "2101", "2999", "3000", "3100", "    ",
                                   "21a0", "9999", "0000", " 21 ", "2000", "3999"};
    // 063049 and 063050 lie on either side of the limit 12/31/49 used below. Of the others,
    // 123199, 010100 and 011501 fall between 12/01/99 and 02/01/01 on the calendar, though as bare
    // digits the year 99 sorts after 01.
    const char* const dates[] = {"031599", "011501", "123199", "      ", "070426", "010100",
                                 "13xx99", "0101 5", "063049", "063050", "12319 ", "00000a"};
    // Each text is eight characters, the width of an amount field, so the damage stays within the
    // field and does not shift its neighbours.
    const char* const damagedMoney[] = {"        ", "abcdefgh", "  12 34 ", "-       ",
                                        "99999999", "-9999999", "   1.005", "+1234.56"};
    std::string file;
    for (int number = 1; number <= kRecords; ++number) {
        // Taking 1000000 off the number drawn makes some amounts negative, which the searches
        // around 0.00 and from -5000.00 need.
        std::string record = testing::assetRecord(
            number, choices.among(descriptions), choices.among(indexes),
            static_cast<std::int64_t>(choices.below(4000000)) - 1000000,
            static_cast<std::int64_t>(choices.below(4000000)) - 1000000, choices.among(dates));
        setAssetField(record, kAssetModifiedDateField, choices.among(dates));
        // A damaged text is drawn only when the chance comes up, so changing a percentage also
        // changes the choices made for the records after it.
        if (choices.percent(6)) setAssetField(record, kAssetCostField, choices.among(damagedMoney));
        if (choices.percent(6))
            setAssetField(record, kAssetValueField, choices.among(damagedMoney));
        if (choices.percent(12)) record = deletedAssetRecord(record);
        file += fitAssetRecord(record);
    }
    // Of its 90 bytes record 420 keeps 53: the number and 49 of the 50 characters of the
    // description. Its amounts, dates and index are missing altogether.
    file.resize(file.size() - 37);  // the last record cut short
    return file;
}

// One field's pair of limits as the user would type them. An empty text leaves that side open.
struct Limit {
    int entry;
    const char* lower;
    const char* upper;
};

struct Search {
    const char* name;
    std::vector<Limit> limits;
};

// The order is part of the outcome, since each search that finds something writes over the entries
// of those before it. A search added or moved changes what later ones report behind their own
// entries. The small search comes last so that longer results remain behind it, and the one for QQ
// stands before it to show that finding nothing leaves the disk alone. Record 300 is given with an
// upper limit of 12, below its lower one.
const std::vector<Search> kSearches = {
    {"every record", {}},
    {"CAR anywhere", {{kDescriptionEntry, "CAR", "CAR"}}},
    {"descriptions C to H", {{kDescriptionEntry, "C", "H"}}},
    {"descriptions from CAR up", {{kDescriptionEntry, "CAR", ""}}},
    {"lower case", {{kDescriptionEntry, "car", "car"}}},
    {"records 100 to 180", {{kNumberEntry, "100", "180"}}},
    {"record 300 alone", {{kNumberEntry, "300", "12"}}},
    {"the end of the file and past it", {{kNumberEntry, "410", ""}}},
    {"cost up to 0.00", {{kCostEntry, "", "     0.00"}}},
    {"cost 1000.00 to 20000.00", {{kCostEntry, "  1000.00", " 20000.00"}}},
    {"value from -5000.00", {{kValueEntry, " -5000.00", ""}}},
    {"index 2100 to 2999", {{kIndexEntry, "2100", "2999"}}},
    {"purchased 12/01/99 to 02/01/01", {{kPurchaseDateEntry, "12/01/99", "02/01/01"}}},
    {"modified before 01/01/50", {{kModifiedDateEntry, "", "12/31/49"}}},
    {"CAR anywhere, value 0.00 to 15000.00, index 2000 up",
     {{kDescriptionEntry, "CAR", "CAR"},
      {kValueEntry, "     0.00", " 15000.00"},
      {kIndexEntry, "2000", ""}}},
    {"value from 99999.00: a damaged amount", {{kValueEntry, "99999.00", ""}}},
    {"nothing found: the last search stays", {{kDescriptionEntry, "QQ", "QQ"}}},
    {"a few at the start", {{kNumberEntry, "1", "7"}}},
};

// Puts a text into a field as a form would hold it, at the field's full width: CAR in the
// description is followed by blanks, and a longer text would be cut. Entries count from 1 and the
// array from 0. The entry has to be a valid one, as the index is not checked.
void type(AssetValues& values, int entry, const char* text) {
    std::string& value = values[static_cast<std::size_t>(entry - 1)];
    // Taken before the assignment, which would replace the width with the length of the text.
    const std::size_t width = value.size();
    value = text;
    value.resize(width, ' ');
}

// Names the fields for the report. The value has no case of its own, so a new entry constant would
// also be reported as value until it gets one.
const char* entryName(int entry) {
    switch (entry) {
        case kNumberEntry:
            return "number";
        case kDescriptionEntry:
            return "description";
        case kCostEntry:
            return "cost";
        case kPurchaseDateEntry:
            return "purchased";
        case kIndexEntry:
            return "index";
        case kModifiedDateEntry:
            return "modified";
        default:
            return "value";
    }
}

// "description from "CAR" to "CAR"", as typed (a blank limit is no limit); "no limits".
std::string criteriaText(const Search& search) {
    if (search.limits.empty()) return "no limits";
    std::string text;
    for (const Limit& limit : search.limits)
        text += std::string(text.empty() ? "" : ", ") + entryName(limit.entry) + " from " +
                testing::quotedField(limit.lower) + " to " + testing::quotedField(limit.upper);
    return text;
}

// Covers the numbers from `from` up to but not including `to`, which must not exceed the size.
// Each number brings its own leading blank, as does the word for an empty range, so the result can
// directly follow a colon.
std::string numbersText(const std::vector<int>& numbers, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) text += " " + std::to_string(numbers[k]);
    return text.empty() ? " none" : text;
}

// This text opens the outcome and is compared with the rest, so a change of wording here needs the
// same change in the expected file.
constexpr const char* kLegend =
    "legend: \"asset record N: <its fields>\" ASSTLIAB.DAT as laid (ARECORD.CNT counts 420); then "
    "for each search, one after the other on that disk: \"search \"<name>\": <each limit typed>\", "
    "\"found K:<the numbers found>\", and when K > 0 \"stored S as the last search:<the first S "
    "entries of ALSSEARC.DAT>; behind them:<entries a longer search left>; ARECORD.CNT last search "
    "<field 3>\". Small cases with their reasons: AssetSearch.TheRulesOfTheLimits, "
    "Holdrec.ASearchWithoutMatchKeepsTheLimitsAndTheLastSearch, "
    "Holdrec.LastSearchEntriesAreHeldToTheRecordsThere.\n";

// Lays the register, lists its records, then runs the searches in turn and reports what each found
// and what it left on the disk. One fixture serves them all, which lets the last search of one
// carry over to the next.
std::string outcome() {
    testing::ProgramFixture fixture(ProgramId::Holdrec);
    testing::layAssetDisk(fixture.drives, {});
    const std::string file = assetFile();
    // The varied file and its count replace the empty register laid just before.
    fixture.drives.write('B', "ASSTLIAB.DAT", file);
    fixture.drives.write('B', "ARECORD.CNT", testing::counterFile(kRecords, 0, 0));
    std::ostringstream out;
    out << kLegend;
    // The number printed is the place in the file, not the one held in the record. The last step
    // starts at record 420 and gets only its 53 bytes, as substr stops at the end.
    for (std::size_t at = 0; at < file.size(); at += kAssetRecordLength)
        out << "asset record " << at / kAssetRecordLength + 1 << ": "
            << testing::assetText(std::string_view(file).substr(at, kAssetRecordLength)) << "\n";
    for (const Search& search : kSearches) {
        AssetValues lower = blankValues(), upper = blankValues();
        for (const Limit& limit : search.limits) {
            type(lower, limit.entry, limit.lower);
            type(upper, limit.entry, limit.upper);
        }
        // The criteria are given a count of 423 where the file ends with record 420, so the
        // numbers 421 to 423 have no record behind them.
        const std::vector<int> found =
            findRecords(fixture.context, 2, assetCriteria(lower, upper, kRecords + 3));
        out << "search \"" << search.name << "\": " << criteriaText(search) << "\n";
        out << "found " << found.size() << ":" << numbersText(found, 0, found.size()) << "\n";
        // Storing is skipped when nothing was found, so ALSSEARC.DAT and the count stay for the
        // next search to find.
        if (found.empty()) continue;
        const int stored = storeLastSearch(fixture.context, 2, found);
        std::vector<int> entries;
        const std::string bytes = fixture.drives.read('B', "ALSSEARC.DAT");
        // Takes whole entries only; bytes of a cut one at the end are reported separately below.
        for (std::size_t at = 0; at + kSearchEntryLength <= bytes.size(); at += kSearchEntryLength)
            entries.push_back(
                decodeSearchEntry(std::string_view(bytes).substr(at, kSearchEntryLength)));
        // Keeps both ranges within the entries read, even if the stored count were larger than the
        // file.
        const std::size_t first = std::min(entries.size(), static_cast<std::size_t>(stored));
        out << "stored " << stored << " as the last search:" << numbersText(entries, 0, first)
            << "; behind them:" << numbersText(entries, first, entries.size())
            << "; ARECORD.CNT last search "
            << decodeCounters(fixture.drives.read('B', "ARECORD.CNT")).lastSearch << "\n";
        if (bytes.size() % kSearchEntryLength != 0)
            out << "ALSSEARC.DAT ends in a cut entry of " << bytes.size() % kSearchEntryLength
                << " bytes\n";
    }
    return out.str();
}

TEST(SearchOutcome, AVariedFileGivesTheRecordedMatchesAndLastSearch) {
    // The whole text is compared, so a changed record, match or leftover entry shows up as a
    // difference.
    testing::expectRecordedOutcome(outcome(), "programs/holdrec/search_outcome_expected.txt");
}

}  // namespace
}  // namespace homefin::holdrec
