/*
 * Turns the records of a register, fed one at a time in register order, into a double-entry
 * journal for hledger and ledger. add() holds back a record that could be the first half of a
 * transfer until the next one shows whether the two belong together, then writes them through
 * transfer() or single(). Both keep a running chain per account slot while they append to the
 * body. finish() comes once, after the last record: it uses those chains to work out opening
 * balances and puts them, with the account declarations gathered along the way, in front of the
 * body.
 */
#include "exporter/ledger_export.h"

#include "common/register/transaction_classes.h"
#include "common/statements/income_statement.h"
#include "formats/account_file.h"
#include "formats/index_codes.h"

namespace homefin {
namespace {

// Index codes run from 0 to 9999. resolved_ has twice that many places: expense accounts first,
// income accounts from 10000 on.
constexpr int kCodes = 10000;
constexpr std::string_view kIndent = "    ";

// Appends the payee as a journal's description in one pass: UTF-8, a ";" (which would start a
// comment) as a blank, no two blanks in a row, none at the end.
void appendDescription(std::string& out, std::string_view payee) {
    const std::string_view text = withoutBlanks(payee);
    const std::size_t start = out.size();
    std::size_t word = 0;  // where the text not yet appended starts
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != ' ' && c != ';' && c != '\0') continue;  // a NUL shows as a blank
        appendUtf8(out, text.substr(word, at - word));
        // A blank is added only when the text does not already end in one: "Grocer; Market  Hall"
        // becomes "Grocer Market Hall".
        if (out.size() == start || out.back() != ' ') out += ' ';
        word = at + 1;
    }
    appendUtf8(out, text.substr(word));
    while (out.size() > start && out.back() == ' ') out.pop_back();
}

// A split with an index but no money still counts as filled in, and so does one with money but no
// index.
bool splitsEmpty(std::string_view record) {
    for (int split = 0; split < kSplitCount; ++split)
        if (recordMoney(record, splitAmountField(split)) != 0 ||
            recordIndex(record, split) != kNoIndex)
            return false;
    return true;
}

}  // namespace

// Makes text fit for one level of an account name. A colon would start a new level, and two blanks
// would end the name and start the amount, so "Savings: \t;x" becomes "Savings- x". Text of
// nothing but blanks, tabs and semicolons comes out empty, which callers must handle.
std::string journalName(std::string_view text) {
    std::string utf8;
    appendUtf8(utf8, text);
    std::string name;
    for (char c : utf8) {
        if (c == '\t' || c == ';') c = ' ';
        if (c == ':') c = '-';
        if (c == ' ' && (name.empty() || name.back() == ' ')) continue;
        name += c;
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

LedgerExport::LedgerExport(const ExportBooks& books, const ExportOptions& options, int today)
    : books_(books), options_(options), reader_(books), today_(today), days_(today),
      resolved_(2 * kCodes, nullptr) {
    // An account that was asked for but resolves to slot 0 selects nothing; selected() checks for
    // this so that cash records, also slot 0, are not exported in its place.
    if (!options.account.empty()) selectedSlot_ = reader_.slotOfId(options.account);
    // A size estimate to spare regrowth, not a limit: 100 records reserve 24096 bytes.
    body_.reserve(static_cast<std::size_t>(books.recordCount) * 200 + 4096);
}

// Stores the name and lists it for an "account" line at the head. Callers check first that the
// name is not yet known, because each call adds another line.
const std::string& LedgerExport::named(std::string& cache, std::string name) {
    cache = std::move(name);
    declared_.push_back(cache);
    return cache;
}

// Names are made on first use, so an account that nothing is posted to is not declared. Slot 0 is
// cash and has no record; slot n is found at accounts[n - 1].
const std::string& LedgerExport::slotAccount(int slot) {
    std::string& cache = slotAccounts_[static_cast<std::size_t>(slot)];
    if (!cache.empty()) return cache;
    if (slot == 0) return named(cache, "Assets:Cash");
    const std::string& record = books_.accounts[static_cast<std::size_t>(slot - 1)];
    std::string label = journalName(accountId(record) + " " + accountName(record));
    return named(cache, (accountKindOfSlot(slot) == AccountKind::Charge ? "Liabilities:Charge:"
                                                                         : "Assets:Checking:") +
                            label);
}

// Looks the name up by code and side, building it the first time: code 301 is at 301 for an
// expense and at 10301 for income. The table keeps pointers, so the strings they point to must
// stay where they are for the life of the export.
const std::string& LedgerExport::splitAccount(int code, bool income) {
    if (code < 0 || code >= kCodes) code = kNoIndex;
    const std::string*& resolved = resolved_[static_cast<std::size_t>((income ? kCodes : 0) + code)];
    if (resolved == nullptr) resolved = &nameSplitAccount(code, income);
    return *resolved;
}

// Holdings are tried first, as they ignore the income or expense side. Then comes the category by
// name, or by number when no category file was found. A code that is neither, or whose category
// has no name, shares the side's "Not categorised" account.
const std::string& LedgerExport::nameSplitAccount(int code, bool income) {
    const char* side = income ? "Income:" : "Expenses:";
    std::string& uncategorised = notCategorised_[income ? 1 : 0];
    const AssetLiability holding = classifyIndex(code);
    const int sequence = categorySequence(code);
    std::string name;
    if (holding == AssetLiability::Asset) {
        name = "Assets:Holdings:" + formatIndexCode(code);
    } else if (holding == AssetLiability::Liability) {
        name = "Liabilities:Holdings:" + formatIndexCode(code);
    } else if (sequence != 0 && !books_.categoriesFound) {
        // Without names the codes stand in for them: 301 goes under group 300.
        name = side + formatIndexCode(code / 100 * 100) + ":" + formatIndexCode(code);
    } else if (sequence != 0) {
        // Code 301 gives page 3 and item 1, read from names[2][0]. The sequence test must come
        // before this, since a page or item of 0 would index before the table.
        const int page = code / 100, item = code % 100;
        std::string category = journalName(books_.categories.names[page - 1][item - 1]);
        if (!category.empty()) {
            std::string group = journalName(books_.categories.titles[page - 1]);
            // A named category in a group without a title goes under the page's code, so no level
            // of the name is empty.
            if (group.empty()) group = formatIndexCode(page * 100);
            name = side + group + ":" + category;
        }
    }
    if (name.empty()) {
        // The shared string itself is returned, not a copy: single() recognises uncategorised
        // splits by its address.
        if (uncategorised.empty()) named(uncategorised, std::string(side) + "Not categorised");
        return uncategorised;
    }
    categoryAccounts_.emplace_back();
    return named(categoryAccounts_.back(), std::move(name));
}

bool LedgerExport::selected(const RecordFacts& facts) const {
    return options_.account.empty() || (selectedSlot_ != 0 && facts.slot == selectedSlot_);
}

// Writes a transaction's first line, such as a date, "*", "(101)", the payee and "; record 7 and
// 8". An otherNumber of 0 means the transaction comes from a single record.
void LedgerExport::header(int day, bool cleared, std::string_view record, bool dated, int number,
                          int otherNumber) {
    if (dated)
        appendRecordDate(body_, record);
    else
        appendIsoDay(body_, day);
    if (cleared) body_ += " *";
    std::string_view reference = withoutBlanks(
        record.substr(kTransactionFields[kReferenceField].offset,
                      kTransactionFields[kReferenceField].length));
    const std::string_view payee = withoutBlanks(record.substr(
        kTransactionFields[kPayeeField].offset, kTransactionFields[kPayeeField].length));
    // Only a reference that starts with a digit becomes a code; letters such as "d" or "p" are
    // left out.
    const bool cheque = !reference.empty() && reference[0] >= '0' && reference[0] <= '9';
    // A description that starts like a status mark or a code is kept apart by an empty code.
    const bool guarded = !payee.empty() && (payee[0] == '*' || payee[0] == '!' || payee[0] == '(');
    if (cheque) {
        body_ += " (";
        for (char c : reference)
            if (c != ')' && c != '(') appendUtf8(body_, std::string_view(&c, 1));
        body_ += ')';
    } else if (guarded) {
        body_ += " ()";
    }
    // The blank before the description goes with it when it comes out empty.
    const std::size_t beforeDescription = body_.size();
    body_ += ' ';
    appendDescription(body_, payee);
    if (body_.size() == beforeDescription + 1) body_.pop_back();
    body_ += "  ; record ";
    appendNumber(body_, number);
    if (otherNumber != 0) {
        body_ += " and ";
        appendNumber(body_, otherNumber);
    }
    // The date on the line was worked out, not read, so the register's own text is kept in the
    // comment.
    if (!dated) {
        body_ += ", dated \"";
        appendUtf8(body_, record.substr(kTransactionFields[kDateField].offset,
                                        kTransactionFields[kDateField].length));
        body_ += "\" in the register";
    }
    body_ += '\n';
}

// The two blanks after the account are what separates it from the amount. The mark here is for a
// transfer with only one half cleared.
void LedgerExport::posting(const std::string& account, std::int64_t cents, bool cleared) {
    body_ += kIndent;
    if (cleared) body_ += "* ";
    body_ += account;
    body_ += "  ";
    appendCents(body_, cents);
    body_ += '\n';
}

// Writes one record as a transaction of its own. The chain and the running date move on before the
// period and the account are checked, because later records and finish() depend on records that
// are not written.
void LedgerExport::single(int number, std::string_view record, const RecordFacts& facts) {
    AccountChain& chain = chains_[static_cast<std::size_t>(facts.slot)];
    if (facts.balanceForward && facts.slot == 0) {  // no account carries it
        // The result is not needed; the call keeps the running date in step for undated records
        // that follow.
        days_.of(facts.day);
        return;
    }
    const std::int64_t step = chainStep(chain, facts, record);
    const int day = days_.of(facts.day);
    const PeriodPlace place = periodPlace(day, options_.fromDay, options_.toDay);
    // Kept apart so that finish() can take it off the current balance when the period ends
    // earlier.
    if (place == PeriodPlace::After) chain.later += step;
    if (place != PeriodPlace::Inside || !selected(facts)) return;
    chain.exported += step;
    if (chain.firstDay == 0) chain.firstDay = day;
    header(day, facts.cleared, record, facts.day != 0, number, 0);
    // A charge account's balance is what it owes, so a charge of 400.00 raises it but posts as
    // -400.00 to the liability.
    const std::int64_t accountSide = facts.charge ? -step : step;
    posting(slotAccount(facts.slot), accountSide);
    if (facts.balanceForward) {
        if (openingAccount_.empty()) named(openingAccount_, "Equity:Opening balances");
        posting(openingAccount_, -accountSide);
        body_ += '\n';
        return;
    }
    // The other side: each split, and what the splits leave of the amount uncovered, with the
    // sign that balances the account's posting.
    const int sign = facts.charge ? -facts.sign : facts.sign;
    const bool income = statements::isIncome(facts.slot, facts.code);
    // An amount of 100.00 with splits of 30.00 and 50.00 leaves 20.00 here. Splits that exceed the
    // amount leave a negative rest, which still balances.
    std::int64_t uncovered = facts.amount;
    std::int64_t uncategorised = 0;
    bool written = false;
    for (int split = 0; split < kSplitCount; ++split) {
        const std::int64_t cents = recordMoney(record, splitAmountField(split));
        if (cents == 0) continue;
        uncovered -= cents;
        const std::string& account = splitAccount(recordIndex(record, split), income);
        // Uncategorised splits are added up with the uncovered rest, so they make one posting
        // instead of several to the same account.
        if (&account == &notCategorised_[income ? 1 : 0]) {
            uncategorised += cents;
            continue;
        }
        // The postings cancel only if the account's step equals the record's sign times its
        // amount. A payment of 800.00 posts -800.00 to checking and +800.00 here.
        posting(account, -sign * cents);
        written = true;
    }
    uncategorised += uncovered;
    // Without any split posting this one is written even at zero, so the account's posting has a
    // counterpart.
    if (uncategorised != 0 || !written) {
        const std::string& account = splitAccount(kNoIndex, income);
        posting(account, -sign * uncategorised);
    }
    body_ += '\n';
}

// Tells whether a record is the other half of the held one: another account, a bare "d" or "p"
// reference, the same date, payee and amount byte for byte, and no splits of its own.
bool LedgerExport::secondHalf(const Held& first, std::string_view record,
                              const RecordFacts& facts) const {
    if (!first.present || facts.slot == 0 || facts.slot == first.facts.slot ||
        facts.balanceForward)
        return false;
    const std::string_view reference = record.substr(kTransactionFields[kReferenceField].offset,
                                                     kTransactionFields[kReferenceField].length);
    if (reference != "d    " && reference != "p    ") return false;
    for (int field : {kDateField, kPayeeField, kAmountField}) {
        const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
        if (record.substr(span.offset, span.length) !=
            std::string_view(first.record).substr(span.offset, span.length))
            return false;
    }
    if (!splitsEmpty(record)) return false;
    // The money leaves one account and reaches the other.
    const std::int64_t from = first.facts.charge ? -first.facts.effect : first.facts.effect;
    // Signs are compared as the journal sees them. Paying 100.00 off a card lowers both stored
    // balances by 100.00, but the liability's side turns into +100.00 and the two cancel.
    const std::int64_t to = facts.charge ? -facts.effect : facts.effect;
    return from + to == 0;
}

// Writes two records as one transaction between their accounts, with no income or expense. Both
// chains advance, first half first, even when nothing is written.
void LedgerExport::transfer(const Held& first, int number, std::string_view record,
                            const RecordFacts& facts) {
    AccountChain& from = chains_[static_cast<std::size_t>(first.facts.slot)];
    AccountChain& to = chains_[static_cast<std::size_t>(facts.slot)];
    const std::int64_t fromStep = chainStep(from, first.facts, first.record);
    const std::int64_t toStep = chainStep(to, facts, record);
    // One call serves both halves, since secondHalf() has found their date fields equal.
    const int day = days_.of(facts.day);
    const PeriodPlace place = periodPlace(day, options_.fromDay, options_.toDay);
    if (place == PeriodPlace::After) {
        from.later += fromStep;
        to.later += toStep;
    }
    // Either account is enough to bring in the whole transfer; half of it would not balance.
    const bool chosen = options_.account.empty() ||
                        (selectedSlot_ != 0 && (first.facts.slot == selectedSlot_ ||
                                                facts.slot == selectedSlot_));
    if (place != PeriodPlace::Inside || !chosen) return;
    from.exported += fromStep;
    to.exported += toStep;
    if (from.firstDay == 0) from.firstDay = day;
    if (to.firstDay == 0) to.firstDay = day;
    // The transaction is marked cleared only if both halves are; otherwise the mark goes on the
    // one posting that is.
    const bool both = first.facts.cleared && facts.cleared;
    header(day, both, first.record, first.facts.day != 0, first.number, number);
    posting(slotAccount(first.facts.slot), first.facts.charge ? -fromStep : fromStep,
            !both && first.facts.cleared);
    posting(slotAccount(facts.slot), facts.charge ? -toStep : toStep, !both && facts.cleared);
    body_ += '\n';
}

void LedgerExport::add(int number, std::string_view record) {
    const RecordFacts facts = reader_.facts(record);
    if (held_.present && secondHalf(held_, record, facts)) {
        transfer(held_, number, record, facts);
        held_.present = false;
        return;
    }
    // The held record has found no partner, so it is written before the new one is looked at,
    // which keeps register order.
    if (held_.present) {
        single(held_.number, held_.record, held_.facts);
        held_.present = false;
    }
    if (facts.slot != 0 && !facts.balanceForward) {
        held_.number = number;
        // Copied, because the caller may reuse its buffer before the next call.
        held_.record.assign(record);
        held_.facts = facts;
        held_.present = true;
        return;
    }
    // Cash records and balances brought forward cannot start a transfer, so they need not wait.
    single(number, record, facts);
}

std::string LedgerExport::finish() {
    // The last record may still be waiting for a partner, and the chains are not complete until it
    // is written.
    if (held_.present) {
        single(held_.number, held_.record, held_.facts);
        held_.present = false;
    }
    // Each account's opening balance: what its records leave of the balance GENERAL.INF holds
    // (after the records dated beyond the period are taken off).
    std::string openings;
    for (int slot = 1; slot <= kAccountSlotCount; ++slot) {
        const std::string& record = books_.accounts[static_cast<std::size_t>(slot - 1)];
        if (isEmptySlot(record)) continue;
        if (!options_.account.empty() && slot != selectedSlot_) continue;
        const AccountChain& chain = chains_[static_cast<std::size_t>(slot)];
        // Checking that holds 204.50 now, with -815.00 exported from 01/06 on, opens with 1019.50.
        // If the period ends on 01/05 instead, that -815.00 is in later and 1019.50 is exported,
        // leaving an opening of 0.
        const std::int64_t opening = accountBalance(record, slot) - chain.exported - chain.later;
        if (opening == 0) continue;
        // The opening is dated at the start of the period, else on the account's first exported
        // day, else today when nothing of it was exported.
        int day = options_.fromDay != 0 ? options_.fromDay : chain.firstDay;
        if (day == 0) day = today_;
        if (openingAccount_.empty()) named(openingAccount_, "Equity:Opening balances");
        const std::int64_t accountSide = accountKindOfSlot(slot) == AccountKind::Charge
                                             ? -opening : opening;
        appendIsoDay(openings, day);
        openings += " Opening balance\n";
        openings += kIndent;
        openings += slotAccount(slot);
        openings += "  ";
        appendCents(openings, accountSide);
        openings += '\n';
        openings += kIndent;
        openings += openingAccount_;
        openings += "  ";
        appendCents(openings, -accountSide);
        openings += "\n\n";
    }
    std::string head =
        "; The books of homefin. A charge account is a liability: what it owes shows as a\n"
        "; negative balance.\n\n";
    // Must come after the openings are built, since naming their accounts can still add to this
    // list.
    for (const std::string& account : declared_) {
        head += "account ";
        head += account;
        head += '\n';
    }
    if (!declared_.empty()) head += '\n';
    head += openings;
    // Put before the transactions in the buffer they were written into (no second copy).
    body_.insert(0, head);
    // Hands the buffer over without a copy, so the object has no journal left after this.
    return std::move(body_);
}

}  // namespace homefin
