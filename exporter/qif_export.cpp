/*
 * Builds the QIF text of one account slot from records passed in register order. add() turns a
 * record into the step it makes in the balance and sorts it by the period: steps inside are
 * written and summed, later ones are only summed. finish() takes both sums off the stored balance
 * to get the opening balance and puts the header in front. It must come once, after the last
 * record, because it moves the text out.
 */
#include "exporter/qif_export.h"

#include <cctype>

#include "common/register/transaction_classes.h"
#include "formats/account_file.h"
#include "formats/index_codes.h"

namespace homefin {
namespace {

// A name the import takes for this category and no other: plain printable ASCII, not four
// digits (which read as a code), and no other category that reads the same.
bool nameServes(const CategoryNames& names, std::string_view name) {
    const std::string wanted = categoryNameKey(name);
    if (wanted.empty()) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    if (wanted.size() == 4 && std::isdigit(static_cast<unsigned char>(wanted[0])) &&
        std::isdigit(static_cast<unsigned char>(wanted[1])) &&
        std::isdigit(static_cast<unsigned char>(wanted[2])) &&
        std::isdigit(static_cast<unsigned char>(wanted[3])))
        return false;
    // The name itself is among those counted, so 1 means it is unique; a second category with the
    // same key makes 2, and the code is written instead.
    int same = 0;
    for (const auto& page : names.names)
        for (const std::string& other : page)
            if (categoryNameKey(other) == wanted) ++same;
    return same == 1;
}

}  // namespace

bool addUncovered(QifSplit* parts, int& count, std::int64_t uncovered) {
    if (count < kSplitCount) {
        parts[count++] = {kNoIndex, uncovered, -1};
        return true;
    }
    // Six splits already, the most the import takes: the uncovered part joins the split that
    // names no category, or takes the place of a split of 0.00, or the room two splits of one
    // category leave when they are written as one.
    for (int i = 0; i < count; ++i)
        if (parts[i].code == kNoIndex) {
            // Split -1 makes transaction() write these cents instead of the record's stored text,
            // which no longer matches the sum.
            parts[i] = {kNoIndex, parts[i].cents + uncovered, -1};
            return true;
        }
    for (int i = 0; i < count; ++i)
        if (parts[i].cents == 0) {
            parts[i] = {kNoIndex, uncovered, -1};
            return true;
        }
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (parts[i].code == parts[j].code) {
                // Merging frees a place while the sum stays: 0101 with 500 and 0101 with 300,
                // uncovered 200, become 0101 with 800 and no category with 200.
                parts[i] = {parts[i].code, parts[i].cents + parts[j].cents, -1};
                parts[j] = {kNoIndex, uncovered, -1};
                return true;
            }
    // Still written, in the spare seventh place, so that the splits add up to the amount; false
    // lets the caller count the record.
    parts[count++] = {kNoIndex, uncovered, -1};
    return false;
}

QifExport::QifExport(const ExportBooks& books, const ExportOptions& options, int slot, int today)
    : books_(books), options_(options), reader_(books), slot_(slot),
      charge_(accountKindOfSlot(slot) == AccountKind::Charge), today_(today), days_(today) {
    body_.reserve(static_cast<std::size_t>(books.recordCount) * 60 + 512);
}

const std::string& QifExport::category(int code) {
    if (code < 0 || code >= 10000) code = kNoIndex;
    const std::string*& named = categories_[static_cast<std::size_t>(code)];
    if (named != nullptr) return *named;
    // The pointers kept in categories_ stay good because a deque's emplace_back moves no element;
    // a vector would leave them dangling as it grows.
    std::string& text = names_.emplace_back();
    named = &text;
    if (code == kNoIndex) return text;
    text = formatIndexCode(code);
    if (books_.categoriesFound && categorySequence(code) != 0) {
        // Pages and entries count from 1 in the code: 0312 reads names[2][11]. The
        // categorySequence test has to come first, as 0300 would give entry -1.
        const std::string& name = books_.categories.names[code / 100 - 1][code % 100 - 1];
        if (nameServes(books_.categories, name)) text = std::string(withoutBlanks(name));
    }
    return text;
}

void QifExport::transaction(int day, std::int64_t cents, std::string_view record, bool splits,
                            const RecordFacts& facts) {
    body_ += 'D';
    if (facts.day != 0)
        appendRecordDate(body_, record);
    else
        appendIsoDay(body_, day);
    body_ += "\nT";
    appendCents(body_, cents);
    body_ += '\n';
    const std::string_view reference = withoutBlanks(record.substr(
        kTransactionFields[kReferenceField].offset, kTransactionFields[kReferenceField].length));
    if (!reference.empty() && reference[0] >= '0' && reference[0] <= '9') {
        body_ += 'N';
        appendUtf8(body_, reference);
        body_ += '\n';
    }
    body_ += 'P';
    appendUtf8(body_, withoutBlanks(record.substr(kTransactionFields[kPayeeField].offset,
                                                kTransactionFields[kPayeeField].length)));
    body_ += '\n';
    if (facts.cleared) body_ += "CX\n";
    if (splits && facts.amount != 0) {
        // The parts of the amount, signed as the amount is written.
        const int sign = facts.charge ? -facts.sign : facts.sign;
        QifSplit parts[kSplitCount + 1];
        int count = 0;
        // What the splits leave: an amount of 10000 with splits of 6000 and 3000 leaves 1000,
        // which becomes a split of its own.
        std::int64_t uncovered = facts.amount;
        for (int split = 0; split < kSplitCount; ++split) {
            const std::int64_t part = recordMoney(record, splitAmountField(split));
            const int code = recordIndex(record, split);
            // Not taken off uncovered, since such a split is no part of the amount; one of 0.00
            // loses nothing and is not counted.
            if (!countsAgainstAmount(code)) {
                if (part != 0) ++leftOut_;
                continue;
            }
            if (part == 0 && code == kNoIndex) continue;
            parts[count++] = {code, part, split};
            uncovered -= part;
        }
        // One category for the whole amount needs no S and $ lines, only an L line, and not even
        // that without a category.
        if (count == 1 && uncovered == 0) {
            const std::string& name = category(parts[0].code);
            if (!name.empty()) {
                body_ += 'L';
                body_ += name;
                body_ += '\n';
            }
        } else if (count > 0) {
            if (uncovered != 0 && !addUncovered(parts, count, uncovered)) ++sevenSplits_;
            for (int i = 0; i < count; ++i) {
                body_ += 'S';
                body_ += category(parts[i].code);
                body_ += "\n$";
                if (parts[i].split >= 0)
                    appendRecordMoney(body_, record, splitAmountField(parts[i].split), sign < 0);
                else
                    appendCents(body_, sign * parts[i].cents);
                body_ += '\n';
            }
        }
    }
    body_ += "^\n";
}

void QifExport::add(int, std::string_view record) {
    const RecordFacts facts = reader_.facts(record);
    // Worked out before the slot test, so days_ meets the records of other accounts too.
    const int day = days_.of(facts.day);
    if (facts.slot != slot_) return;
    const std::int64_t step = chainStep(chain_, facts, record);
    const PeriodPlace place = periodPlace(day, options_.fromDay, options_.toDay);
    // Records before the period go into neither sum, so their steps end up in the opening balance
    // that finish() works out.
    if (place == PeriodPlace::After) chain_.later += step;
    if (place != PeriodPlace::Inside) return;
    chain_.exported += step;
    if (chain_.firstDay == 0) chain_.firstDay = day;
    // Money into the account is positive: a deposit, or a payment on a card.
    const std::int64_t cents = charge_ ? -step : step;
    if (facts.balanceForward && step == 0) return;
    transaction(day, cents, record, !facts.balanceForward, facts);
}

std::string QifExport::finish() {
    std::string text = charge_ ? "!Type:CCard\n" : "!Type:Bank\n";
    const std::string& account = books_.accounts[static_cast<std::size_t>(slot_ - 1)];
    // Works back from the stored balance: 50000 now, 12000 exported and -3000 later give 50000 -
    // 12000 + 3000 = 41000.
    const std::int64_t opening = accountBalance(account, slot_) - chain_.exported - chain_.later;
    if (opening != 0) {
        // The period's start, else the day of the first record inside it, else today when no
        // record fell inside.
        int day = options_.fromDay != 0 ? options_.fromDay : chain_.firstDay;
        if (day == 0) day = today_;
        text += 'D';
        appendIsoDay(text, day);
        text += "\nT";
        appendCents(text, charge_ ? -opening : opening);
        text += "\nPOpening balance\n^\n";
    }
    // Put before the transactions in the buffer they were written into (no second copy).
    body_.insert(0, text);
    return std::move(body_);
}

}  // namespace homefin
