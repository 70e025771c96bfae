#pragma once
// Records of the data files as a reviewer reads them in a recorded outcome: each field by its
// name, money as 12.34, dates as MM/DD/YY. A field is decoded only when writing the decoded
// value back gives its exact bytes; any other field is shown as it stands, in quotes, so that
// the text still holds every byte of the record and a comparison of it misses nothing a
// comparison of the bytes would catch. Only tests include this header.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin::testing {

// Bytes outside printable ASCII (and the backslash) as \xNN, so that an outcome stays a text.
inline std::string shownBytes(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            out += code;
        }
    }
    return out;
}

// A text field in quotes without the blanks that pad it (a field is always padded with blanks,
// so nothing is lost).
inline std::string quotedField(std::string_view field) {
    const std::size_t end = field.find_last_not_of(' ');
    return "\"" + shownBytes(field.substr(0, end == std::string_view::npos ? 0 : end + 1)) + "\"";
}

// Cents as money: "12.34", "-0.05", "0.00".
inline std::string moneyText(std::int64_t cents) {
    const std::uint64_t size =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", cents < 0 ? "-" : "",
                  static_cast<unsigned long long>(size / 100),
                  static_cast<unsigned long long>(size % 100));
    return text;
}

// A signed amount: "+12.34", "-0.05".
inline std::string signedMoneyText(std::int64_t cents) {
    return (cents >= 0 ? "+" : "") + moneyText(cents);
}

// A record's money field of `width` characters: its value, or the field in quotes when it is
// not the value as a writer writes it.
inline std::string moneyFieldText(std::string_view field, std::size_t width) {
    const std::int64_t cents = readMoneyText(field);
    if (field.size() == width && formatMoneyField(cents, width) == field) return moneyText(cents);
    return "\"" + shownBytes(field) + "\"";
}

// A money field in its shown form (GENERAL.INF's balances: "   1234.56").
inline std::string shownMoneyFieldText(std::string_view field) {
    const std::int64_t cents = readMoneyText(field);
    if (formatMoneyDisplay(cents, field.size()) == field) return moneyText(cents);
    return "\"" + shownBytes(field) + "\"";
}

// An MMDDYY field as MM/DD/YY (the digits as they stand, whatever date they make), or the field
// in quotes when it is not six digits.
inline std::string dateFieldText(std::string_view field) {
    bool digits = field.size() == 6;
    for (char c : field) digits = digits && c >= '0' && c <= '9';
    if (!digits) return "\"" + shownBytes(field) + "\"";
    return std::string(field.substr(0, 2)) + "/" + std::string(field.substr(2, 2)) + "/" +
           std::string(field.substr(4, 2));
}

inline std::string fieldOf(std::string_view record, FieldSpan span) {
    return std::string(record.substr(span.offset, span.length));
}

// A TRANSACT.DAT record: "account CH, reference "102", date 12/10/26, payee "HAND 9", amount
// 4.75, balance 0.00, cleared R, splits a 4.75 at 0000, marks "  "". A split that is all zero
// ("    000" at "0000") is left out; "no splits" when every split is so. A record shorter than
// its length is read blank-padded and says how long it is.
inline std::string transactionText(std::string_view stored) {
    const std::string record = fitTransaction(stored);
    auto field = [&](int number) { return fieldOf(record, kTransactionFields[number]); };
    std::string text = "account " + quotedField(field(kAccountIdField)) + ", reference " +
                       quotedField(field(kReferenceField)) + ", date " +
                       dateFieldText(field(kDateField)) + ", payee " +
                       quotedField(field(kPayeeField)) + ", amount " +
                       moneyFieldText(field(kAmountField), kAmountWidth) + ", balance " +
                       moneyFieldText(field(kBalanceField), kBalanceWidth) + ", cleared " +
                       shownBytes(field(kClearanceFlag)) + ", splits";
    bool none = true;
    for (int split = 0; split < kSplitCount; ++split) {
        const std::string amount = field(splitAmountField(split));
        const std::string index = field(splitIndexField(split));
        if (amount == "    000" && index == "0000") continue;
        text += std::string(none ? " " : ", ") + static_cast<char>('a' + split) + " " +
                moneyFieldText(amount, kAmountWidth) + " at " +
                (index.find_first_not_of("0123456789") == std::string::npos
                     ? index
                     : "\"" + shownBytes(index) + "\"");
        none = false;
    }
    if (none) text += " none";
    text += ", marks \"" + shownBytes(record.substr(kChequeMarkOffset, 2)) + "\"";
    if (stored.size() != kTransactionLength)
        text += ", only " + std::to_string(stored.size()) + " bytes";
    return text;
}

// An ASSTLIAB.DAT record: "number "0001", description "CAR", cost 12.34, purchased 01/01/26,
// index "2100", modified 01/01/26, value 0.00, mark " "".
inline std::string assetText(std::string_view stored) {
    const std::string record = fitAssetRecord(stored);
    auto field = [&](int number) { return fieldOf(record, kAssetFields[number]); };
    std::string text = "number " + quotedField(field(kAssetNumberField)) + ", description " +
                       quotedField(field(kAssetDescriptionField)) + ", cost " +
                       moneyFieldText(field(kAssetCostField), kAssetMoneyWidth) + ", purchased " +
                       dateFieldText(field(kAssetPurchaseDateField)) + ", index " +
                       quotedField(field(kAssetIndexField)) + ", modified " +
                       dateFieldText(field(kAssetModifiedDateField)) + ", value " +
                       moneyFieldText(field(kAssetValueField), kAssetMoneyWidth) + ", rest \"" +
                       shownBytes(record.substr(kAssetFields[kAssetValueField].offset +
                                                kAssetFields[kAssetValueField].length)) +
                       "\"";
    if (stored.size() != kAssetRecordLength)
        text += ", only " + std::to_string(stored.size()) + " bytes";
    return text;
}

// A GENERAL.INF slot (1 to 15; 1-5 checking, the rest charge accounts) by its fields.
inline std::string accountText(std::string_view record, int slot) {
    static constexpr const char* kCheckingNames[] = {"ID",      "number",    "type",   "bank",
                                                     "banker",  "telephone", "opened", "closed",
                                                     "revised", "balance"};
    static constexpr const char* kChargeNames[] = {"ID",        "number",     "name",
                                                   "telephone", "valid from", "valid to",
                                                   "last used", "balance",    "credit limit"};
    const bool checking = slot <= 5;
    const std::size_t count =
        checking ? kCheckingAccountFields.size() : kChargeAccountFields.size();
    std::string text;
    std::size_t end = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const FieldSpan span = checking ? kCheckingAccountFields[k] : kChargeAccountFields[k];
        const std::string name = checking ? kCheckingNames[k] : kChargeNames[k];
        const std::string value =
            std::string(record.substr(std::min(record.size(), span.offset), span.length));
        text += (k ? ", " : "") + name + " " +
                (name == "balance" || name == "credit limit" ? shownMoneyFieldText(value)
                                                             : quotedField(value));
        end = span.offset + span.length;
    }
    if (end < record.size()) text += ", rest \"" + shownBytes(record.substr(end)) + "\"";
    if (record.size() != kAccountRecordLength)
        text += ", only " + std::to_string(record.size()) + " bytes";
    return text;
}

// A counter record (TRECORD.CNT, ARECORD.CNT): "records 160, spare 0, last search 0", or its
// bytes in quotes when they are not three counters as a writer writes them.
inline std::string countersText(std::string_view bytes) {
    const RecordCounters counters = decodeCounters(bytes);
    if (!counters.whole || encodeCounters(counters) != bytes)
        return "\"" + shownBytes(bytes) + "\"";
    return "records " + std::to_string(counters.records) + ", spare " +
           std::to_string(counters.spare) + ", last search " + std::to_string(counters.lastSearch);
}

}  // namespace homefin::testing
