/*
 * Runs whole searches over eight records held in memory and compares the record numbers found. A
 * case lists limits as a user would type them; search() puts them into blank criteria, prepares
 * them and tries each record of the resulting range. The cases share one constant register, so a
 * changed record can alter the expected result of many of them. Two separate tests at the end
 * cover what the register lacks: an unusual clearance flag and a record shorter than its full
 * length.
 */
#include "programs/regfind/search_criteria.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regfind {
namespace {

using testing::storedRecord;
using testing::withSplits;

// Works on its own copy, so a record can be built and marked in one expression. Records not passed
// through here keep the flag storedRecord gives them, and the "outstanding" case expects all of
// those.
std::string cleared(std::string record) {
    setClearanceFlag(record, kCleared);
    return record;
}

// A small register: each record stands for one kind of value the tests below look for.
const std::vector<std::string> kRegister{
    /* 1 */ withSplits(storedRecord("01", "100", "120186", "JOHN SMITH", 5000, 0),
                       {{4000, 101}, {1000, 105}}),
    /* 2 */ cleared(storedRecord("01", "d", "121586", "SMITHSON", 10000, 0)),
    /* 3 */ withSplits(storedRecord("02", "200", "011587", "ACME", 2000, 0), {{2000, 110}}),
    /* 4 */ storedRecord("01", "", "013187", "apple store", 1000, 0),
    /* 5 */ withSplits(storedRecord("06", "p", "020187", "BANK", 500, 0), {{500, 2001}}),
    /* 6 */ storedRecord("01", "250", "      ", "CASH", -100, 0),
    /* 7 */ cleared(storedRecord("02", "cd", "011501", "DELI", 1000, 0)),
    /* 8 */
    withSplits(storedRecord("01", "w", "123199", "BOOKS", 3000, 0),
               {{1500, 203}, {1500, 1410}, {0, 111}}),
};

// One criterion with both its limits. An empty string leaves that side blank, and criteria not
// listed stay blank on both sides.
struct Limit {
    Criterion criterion;
    const char* lower;
    const char* upper;
};

// `name` becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores. `found` must be in ascending order, because vectors are compared element by element
// and search() collects in record order.
struct SearchCase {
    const char* name;
    std::vector<Limit> limits;
    ClearanceFilter clearance;
    std::vector<int> found;
};

std::vector<int> search(const SearchCase& c) {
    const FormDescription form;
    SearchCriteria criteria = blankCriteria(form);
    for (const Limit& limit : c.limits) {
        auto put = [&](SearchLimits& limits, const char* text) {
            std::string& value = limits[static_cast<std::size_t>(limit.criterion)];
            // The blank value's own width decides the final length, as it does for text typed in
            // the form. Money limits in the cases therefore carry their leading blanks: "   10.00"
            // fills the eight characters of "#####.##".
            value = fitRecord(text, value.size());
        };
        put(criteria.lower, limit.lower);
        put(criteria.upper, limit.upper);
    }
    // The size of the register is the record count, so blank number limits cover records 1 to 8.
    const PreparedSearch prepared =
        prepareSearch(criteria, c.clearance, static_cast<int>(kRegister.size()));
    std::vector<int> found;
    // Record numbers start at 1 and the vector at 0, hence the subtraction when a record is
    // fetched.
    for (int number = prepared.range.first; number <= prepared.range.last; ++number)
        if (prepared.matches(kRegister[static_cast<std::size_t>(number - 1)]))
            found.push_back(number);
    return found;
}

constexpr ClearanceFilter Off = ClearanceFilter::Off;

class TransactionSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TransactionSearch, FindsTheRecordsBetweenTheLimits) {
    EXPECT_EQ(search(GetParam()), GetParam().found);
}

// Some results are less obvious. Number limits 6 to 2 find record 6 alone, the lower limit. Payee
// "A" to "C" includes CASH, so the upper limit takes in longer names that begin with it. An amount
// up to 10.00 includes the -1.00 of record 6. Split amount 10.00 finds records 4 and 7, which
// relies on storedRecord putting their amount into a split. In the century case 01/15/01 counts as
// later than 12/31/99.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransactionSearch,
    ::testing::Values(
        SearchCase{"blank", {}, Off, {1, 2, 3, 4, 5, 6, 7, 8}},
        SearchCase{"numbers", {{kNumberCriterion, "3", "5"}}, Off, {3, 4, 5}},
        SearchCase{"numbers_reversed", {{kNumberCriterion, "6", "2"}}, Off, {6}},
        SearchCase{"exact_account", {{kAccountCriterion, "02", "02"}}, Off, {3, 7}},
        SearchCase{"account_from", {{kAccountCriterion, "02", ""}}, Off, {3, 5, 7}},
        SearchCase{"payee_anywhere", {{kPayeeCriterion, "SMITH", "SMITH"}}, Off, {1, 2}},
        // A lower-case a comes after C.
        SearchCase{"payee_a_to_c", {{kPayeeCriterion, "A", "C"}}, Off, {3, 5, 6, 8}},
        // Code letters: a reference starting with a letter that holds a d; cheques never.
        SearchCase{"single_code_letter", {{kReferenceCriterion, "d", "d"}}, Off, {2, 7}},
        SearchCase{"code_letters_between", {{kReferenceCriterion, "c", "p"}}, Off, {2, 5, 7}},
        // The limit "a" itself starts code-letter mode.
        SearchCase{"code_letters_from_a", {{kReferenceCriterion, "a", ""}}, Off, {2, 5, 7, 8}},
        // Cheque numbers: never a code letter; a blank reference counts as 0.
        SearchCase{"cheques", {{kReferenceCriterion, "100", "200"}}, Off, {1, 3}},
        SearchCase{"cheques_up_to", {{kReferenceCriterion, "", "200"}}, Off, {1, 3, 4}},
        SearchCase{"amount_up_to", {{kAmountCriterion, "", "   10.00"}}, Off, {4, 5, 6, 7}},
        SearchCase{"amount_between", {{kAmountCriterion, "   20.00", "   50.00"}}, Off, {1, 3, 8}},
        SearchCase{
            "split_amount", {{kSplitAmountCriterion, "   10.00", "   10.00"}}, Off, {1, 4, 7}},
        // An unused split holds 0.00 but counts only with an index criterion.
        SearchCase{"zero_split", {{kSplitAmountCriterion, "    0.00", "    0.00"}}, Off, {}},
        SearchCase{
            "zero_split_with_index",
            {{kSplitAmountCriterion, "    0.00", "    0.00"}, {kIndexCriterion, "0111", "0111"}},
            Off,
            {8}},
        // Split amount and index are tested apart: one split may meet each.
        SearchCase{
            "split_and_index_apart",
            {{kSplitAmountCriterion, "   40.00", "   40.00"}, {kIndexCriterion, "0105", "0105"}},
            Off,
            {1}},
        SearchCase{"index_between", {{kIndexCriterion, "0101", "0110"}}, Off, {1, 3}},
        // An unused split ("0000") lies below every upper limit.
        SearchCase{"index_up_to", {{kIndexCriterion, "", "0105"}}, Off, {1, 2, 3, 4, 5, 6, 7, 8}},
        SearchCase{
            "dates_over_a_year_end", {{kDateCriterion, "12/01/86", "01/31/87"}}, Off, {1, 2, 3, 4}},
        SearchCase{
            "dates_over_the_century", {{kDateCriterion, "12/01/99", "12/31/01"}}, Off, {7, 8}},
        SearchCase{"cleared", {}, ClearanceFilter::ClearedOnly, {2, 7}},
        SearchCase{"outstanding", {}, ClearanceFilter::OutstandingOnly, {1, 3, 4, 5, 6, 8}},
        SearchCase{"all_tests_together",
                   {{kAccountCriterion, "01", "01"},
                    {kDateCriterion, "12/01/86", ""},
                    {kAmountCriterion, "   20.00", ""}},
                   ClearanceFilter::OutstandingOnly,
                   {1, 8}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// The flag 'X' is neither of the two the filters look for, so the record has to pass both. A
// filter rewritten to demand its own flag would fail here.
TEST(TransactionSearch, ClearanceKeepsFlagsOtherThanTheOneItLeavesOut) {
    std::string odd = storedRecord("01", "", "010187", "ODD FLAG", 100, 0);
    setClearanceFlag(odd, 'X');
    // This local hides the helper function cleared() for the rest of the test.
    const PreparedSearch cleared =
        prepareSearch(blankCriteria(FormDescription{}), ClearanceFilter::ClearedOnly, 1);
    const PreparedSearch outstanding =
        prepareSearch(blankCriteria(FormDescription{}), ClearanceFilter::OutstandingOnly, 1);
    EXPECT_TRUE(cleared.matches(odd));
    EXPECT_TRUE(outstanding.matches(odd));
}

// Without padding, reading the payee of a three-character record would start beyond its end. The
// first check shows that such a record passes blank criteria; the second activates the payee test,
// where the padded blank payee lies below "X" and is rejected.
TEST(TransactionSearch, AShortRecordReadsAsBlankPadded) {
    const PreparedSearch search = prepareSearch(blankCriteria(FormDescription{}), Off, 1);
    EXPECT_TRUE(search.matches("U01"));
    SearchCriteria criteria = blankCriteria(FormDescription{});
    criteria.lower[kPayeeCriterion] = fitRecord("X", 30);
    EXPECT_FALSE(prepareSearch(criteria, Off, 1).matches("U01"));
}

}  // namespace
}  // namespace homefin::regfind
