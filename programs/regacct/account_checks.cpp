/*
 * Judges IDs and credit limits typed into the account form, and draws the boxes that explain a
 * refusal. The checks return a verdict without touching the screen, so the caller picks the box to
 * show. All the boxes go through showBox, which waits for a key.
 */
#include "programs/regacct/account_checks.h"

#include <vector>

#include "common/screen/key_wait.h"
#include "common/widgets/menu_bar.h"
#include "formats/fixed_fields.h"
#include "formats/money_text.h"

namespace homefin::regacct {
namespace {

// The minus sign takes one of the ten places of #######.##, so this limit has one digit fewer.
constexpr std::int64_t kLowestCreditLimit = -99999999;   // -999999.99
constexpr std::int64_t kHighestCreditLimit = 999999999;  // 9999999.99

void showBox(ProgramContext& context, int width, const std::vector<std::string>& lines) {
    FramedBox box = openFramedBox(context, 13, 2, width, 8);
    int row = 15;
    for (const std::string& line : lines) printAt(context, line, row++, 4, 7);
    getAnswerKey(context);
    closeFramedBox(context, box);
}

}  // namespace

// No slot is left out of the search, so an account's own stored ID would match; ask only for a
// slot whose ID is still empty.
bool idInUse(const AccountRecords& table, const std::string& id) {
    if (isBlank(id)) return false;
    for (const StoredAccount& slot : table.slots)
        if (!slot.id.empty() && slot.id == id) return true;
    return false;
}

bool idStartsWithBlank(const std::string& id) {
    return !isBlank(id) && id.front() == ' ';
}

// Both limits are themselves accepted: 9999999.99 is 999999999 cents and passes, 10000000.00 gives
// nothing.
std::optional<std::string> creditLimitText(const std::string& typed) {
    std::int64_t cents = typedAmountCents(typed);
    if (cents < kLowestCreditLimit || cents > kHighestCreditLimit) return std::nullopt;
    return formatMoneyDisplay(cents, kAccountBalanceWidth);
}

void showIdInUseBox(ProgramContext& context) {
    showBox(context, 42,
            {"The IDENTIFICATION CODE has previously", "been used for another account.",
             "You may try:", "     *Another account ID code"});
}

void showIdStartsWithBlankBox(ProgramContext& context) {
    showBox(context, 42,
            {"The IDENTIFICATION CODE may not begin", "with a blank.",
             "You may try:", "     *An ID of two characters, like CK"});
}

void showInvalidDateBox(ProgramContext& context) {
    showBox(context, 39,
            {"The date you have entered cannot be", "interpreted as a valid date.",
             "EXAMPLE: Enter March 5, 1988 as", "         03/05/88."});
}

}  // namespace homefin::regacct
