// Money texts as typed or as found in a damaged field: every reading gives a number, and a value
// that fits its field reads back from its record form.

#include <cstdint>
#include <string>

#include "formats/fuzz/fuzz_check.h"
#include "formats/money_text.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::asText(data, size);
    std::int64_t stored = readMoney(text);
    std::int64_t typed = typedAmountCents(text);
    if (size <= 64) fuzz::require(displayMoneyField(text).size() == size + 1);
    for (std::size_t width : {kAmountWidth, kAssetMoneyWidth, kBalanceWidth}) {
        for (std::int64_t value : {stored, typed}) {
            std::string field = formatMoneyField(value, width);
            fuzz::require(field.size() == width);
            if (moneyFits(value, width)) fuzz::require(readMoney(field) == value);
            std::string shown = formatMoneyDisplay(value, width + 1);
            fuzz::require(shown.size() == width + 1);
            if (moneyFits(value, width)) fuzz::require(readMoney(shown) == value);
            fuzz::require(displayMoneyField(field) == shown);
        }
    }
    fuzz::require(formatAccountBalance(readAccountBalance(text)).size() == kAccountBalanceWidth);
    return 0;
}
