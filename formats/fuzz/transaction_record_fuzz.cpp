// TRANSACT.DAT records as a damaged file may hold them: every field, mark and money value is
// read and the record is rewritten.

#include <cstdint>
#include <string>

#include "formats/fuzz/fuzz_check.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw = fuzz::asText(data, size);
    for (int field = 0; field < kTransactionFieldCount; ++field) {
        std::string text = transactionField(raw, field);
        fuzz::require(text.size() == kTransactionFields[field].length);
        // Money stands in the amount, the balance and every second field from kFirstSplitField on:
        // offsets 0, 2 and 4 from it count, 1 and 3 don't.
        if (field == kAmountField || field == kBalanceField ||
            (field >= kFirstSplitField && (field - kFirstSplitField) % 2 == 0)) {
            fuzz::require(displayMoneyField(text).size() == text.size() + 1);
            std::string copy(raw);
            setTransactionMoney(copy, field, transactionMoney(raw, field));
            // The copy starts as the whole input, which may be longer than a record, so only a
            // minimum length can be required.
            fuzz::require(copy.size() >= kTransactionLength);
            // The value read back must fit the field's own width; it need not equal the one first
            // read.
            fuzz::require(moneyFits(transactionMoney(copy, field), text.size()));
        }
    }
    for (int split = 0; split < kSplitCount; ++split) {
        int code = splitIndex(raw, split);
        fuzz::require(code >= 0);
    }
    (void)isCleared(raw);
    (void)isBalanceForward(raw);
    // The blank record is built from the first six bytes, or fewer if the input is shorter.
    std::string rewritten = rewrittenTransaction(raw, blankTransaction(raw.substr(0, 6)));
    fuzz::require(rewritten.size() == kTransactionLength);
    return 0;
}
