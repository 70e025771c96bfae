#pragma once
// Test support for the transaction programs: a program disk with the shipped form description
// and a transaction data disk with chosen accounts, records and counters, laid on the
// temporary drives of a test. Only tests include this header.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/memory_console.h"
#include "tests/support/temp_drives.h"

namespace homefin::testing {

// A memory console that lets a test act between keys (put a disk in, take the fault away):
// `onKey` runs with each key just before the program receives it.
struct HookedConsole : MemoryConsole {
    std::function<void(const std::string& keyText)> onKey;
    std::string readKey() override {
        std::string keyText = MemoryConsole::readKey();
        if (onKey) onKey(keyText);
        return keyText;
    }
};

// Faults of a drive for the tests.
inline DriveFaults fullAfterBytes(std::int64_t bytes) {
    DriveFaults faults;
    faults.fullAfterBytes = bytes;
    return faults;
}
inline DriveFaults writeProtected() {
    DriveFaults faults;
    faults.writeProtected = true;
    return faults;
}

// A file shipped with the programs (startup/files), read from the source tree.
inline std::string shippedFile(const std::string& name) {
#ifdef HOMEFIN_SOURCE_DIR
    const char* source = HOMEFIN_SOURCE_DIR;
#else
    const char* source = std::getenv("HOMEFIN_SOURCE_DIR");
#endif
    std::filesystem::path path =
        std::filesystem::path(source ? source : ".") / "startup" / "files" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TestAccount {
    std::string id;
    std::string name;
    std::int64_t balance = 0;
};

inline std::string accountRecord(const TestAccount& account, int slot) {
    std::string record = emptyAccountRecord();
    putField(record, {0, 2}, account.id);
    putField(record, kAccountNameField, account.name);
    setAccountBalance(record, slot, account.balance, "01/01/26");
    return record;
}

// GENERAL.INF with the given slots (1 to 15) filled and the others empty.
inline std::string accountFile(const std::map<int, TestAccount>& accounts) {
    std::string file;
    for (int slot = 1; slot <= 15; ++slot) {
        auto found = accounts.find(slot);
        file += found == accounts.end() ? emptyAccountRecord() : accountRecord(found->second, slot);
    }
    return file;
}

inline std::string counterFile(int records, int spare = 0, int lastSearch = 0) {
    return encodeCounters(RecordCounters{records, spare, lastSearch});
}

// A stored transaction: account, reference, MMDDYY date, payee, amount and balance in cents,
// split (a) holding the whole amount.
inline std::string storedRecord(const std::string& account, const std::string& reference,
                                const std::string& date, const std::string& payee,
                                std::int64_t amount, std::int64_t balance) {
    std::string record = blankTransaction(date);
    setTransactionField(record, kAccountIdField, account);
    setTransactionField(record, kReferenceField, reference);
    setTransactionField(record, kPayeeField, payee);
    setTransactionMoney(record, kAmountField, amount);
    setTransactionMoney(record, kBalanceField, balance);
    setTransactionMoney(record, splitAmountField(0), amount);
    return record;
}

// The record with its six splits set to the (amount in cents, index code) pairs given, the
// others unused.
inline std::string withSplits(std::string record,
                              const std::vector<std::pair<std::int64_t, int>>& splits) {
    for (int split = 0; split < kSplitCount; ++split) {
        const auto [cents, code] = split < static_cast<int>(splits.size())
                                       ? splits[static_cast<std::size_t>(split)]
                                       : std::pair<std::int64_t, int>{0, 0};
        setTransactionMoney(record, splitAmountField(split), cents);
        setSplitIndex(record, split, code);
    }
    return record;
}

// A stored transaction whose splits are the (cents, index code) pairs given, split (a) first,
// the others "    000" and "0000"; the amount is their sum.
inline std::string recordWithSplits(const std::vector<std::pair<std::int64_t, int>>& splits,
                                    const std::string& payee = "GROCER",
                                    const std::string& date = "070426",
                                    const std::string& account = "01",
                                    const std::string& reference = "101") {
    std::string record = withSplits(storedRecord(account, reference, date, payee, 0, 0), splits);
    std::int64_t amount = 0;
    for (const auto& split : splits) amount += split.first;
    setTransactionMoney(record, kAmountField, amount);
    return record;
}

inline std::string joinRecords(const std::vector<std::string>& records) {
    std::string file;
    for (const std::string& record : records) file += fitTransaction(record);
    return file;
}

// The record n (from 1) of a file of fixed-length records.
inline std::string recordAt(const std::string& file, int number, std::size_t length = 128) {
    const std::size_t offset = static_cast<std::size_t>(number - 1) * length;
    if (offset >= file.size()) return {};
    return file.substr(offset, length);
}

// An asset/liability record of 07/01/26 with its description, index (2000-2999 an asset,
// 3000-3999 a liability) and current value.
inline std::string assetRecord(int number, const std::string& description, int index,
                               std::int64_t value) {
    std::string record = newAssetRecord(number, "070126");
    setAssetField(record, kAssetDescriptionField, description);
    setAssetField(record, kAssetIndexField, std::to_string(index));
    setAssetMoney(record, kAssetValueField, value);
    return record;
}

// The program disk (REGFIND.DAT) and a data disk with the accounts and records given; the
// counter names every record. TRCAT.DAT is the shipped category list unless left out.
// `Disks` is TempDrives or TerminalHome: anything that writes a file on drive A or B.
template <typename Disks>
void layTransactionDisk(Disks& drives, const std::map<int, TestAccount>& accounts,
                        const std::vector<std::string>& records = {}, bool withCategories = true) {
    drives.write('A', "REGFIND.DAT", shippedFile("REGFIND.DAT"));
    drives.write('B', "GENERAL.INF", accountFile(accounts));
    drives.write('B', "TRANSACT.DAT", joinRecords(records));
    drives.write('B', "TRECORD.CNT", counterFile(static_cast<int>(records.size())));
    if (withCategories) drives.write('B', "TRCAT.DAT", shippedFile("TRCAT.DAT"));
}

}  // namespace homefin::testing
