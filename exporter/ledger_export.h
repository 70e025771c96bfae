#pragma once
// The books as a plain-text accounting journal that ledger and hledger both read: one
// transaction per record (a transfer's two records as one), each account's opening balance
// before its records, so that every account's total is the balance GENERAL.INF holds. A
// checking account is an asset, a charge account a liability: what a card owes shows as a
// negative balance, as every liability does in such a journal.

#include <array>
#include <deque>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exporter/export_books.h"
#include "exporter/export_options.h"
#include "exporter/export_text.h"

namespace homefin {

class LedgerExport {
  public:
    LedgerExport(const ExportBooks& books, const ExportOptions& options, int today);
    // The records in register order.
    void add(int number, std::string_view record);
    // The whole journal.
    std::string finish();

  private:
    // A record held back: the next one may be the second half of its transfer.
    struct Held {
        int number = 0;
        std::string record;
        RecordFacts facts;
        bool present = false;
    };
    bool secondHalf(const Held& first, std::string_view record, const RecordFacts& facts) const;
    void single(int number, std::string_view record, const RecordFacts& facts);
    void transfer(const Held& first, int number, std::string_view record,
                  const RecordFacts& facts);
    bool selected(const RecordFacts& facts) const;
    // `dated`: the record holds a calendar date of its own (else its stored text is told).
    void header(int day, bool cleared, std::string_view record, bool dated, int number,
                int otherNumber);
    void posting(const std::string& account, std::int64_t cents, bool cleared = false);
    const std::string& slotAccount(int slot);
    const std::string& splitAccount(int code, bool income);
    const std::string& nameSplitAccount(int code, bool income);
    const std::string& named(std::string& cache, std::string name);

    const ExportBooks& books_;
    const ExportOptions& options_;
    RecordReader reader_;
    int selectedSlot_ = 0;
    int today_ = 0;
    WrittenDays days_;
    Held held_;
    std::array<AccountChain, kAccountSlotCount + 1> chains_{};
    std::array<std::string, kAccountSlotCount + 1> slotAccounts_;
    std::deque<std::string> categoryAccounts_;  // the categories' and holdings' names, as met
    std::vector<const std::string*> resolved_;  // [income * 10000 + code]: its account, once named
    std::string notCategorised_[2];
    std::string openingAccount_;
    std::vector<std::string> declared_;  // every account written, in the order first written
    std::string body_;
};

// A name as a journal takes it inside an account name: no tab, no ";", no ":" (which would
// make it a sub-account), no two blanks in a row, none at the ends.
std::string journalName(std::string_view text);

}  // namespace homefin
