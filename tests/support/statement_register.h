#pragma once
// The register the statement benchmarks pass over: `size` records of six category splits each
// over all 140 categories and the twelve months of 2026, a third on a charge account, a quarter
// deposits, so that income and expenses are both counted.

#include <cstdio>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "formats/index_codes.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/temp_drives.h"

namespace homefin::testing {

struct StatementRegister {
    TempDrives drives;
    Settings settings = defaultSettings(drives.root());
    HandoverBlock block = defaultBlock(settings);

    explicit StatementRegister(std::int64_t size) {
        std::vector<std::string> records;
        records.reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            std::vector<std::pair<std::int64_t, int>> splits;
            for (int split = 0; split < kSplitCount; ++split)
                splits.push_back(
                    {100 + i % 997, categoryCodeOfSequence((i + split * 23) % 140 + 1)});
            const std::string date = (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "1526";
            records.push_back(recordWithSplits(splits, "PAYEE " + std::to_string(i), date,
                                               i % 3 == 0 ? "06" : "01", i % 4 == 0 ? "d" : "101"));
        }
        layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 0}}, {6, {"06", "VISA", 0}}},
                           records);
    }
};

// The floor of a statement pass: the file read in blocks of 255 records, each record's month
// taken from its date and each split's code turned into its category; `add(sequence, month,
// cents)` is given each split's amount (seven characters) read there.
template <typename Add>
void bareSplitPass(const std::string& path, int count, Add add) {
    constexpr std::size_t kBlock = 255 * kTransactionLength;
    static thread_local std::string block(kBlock, ' ');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    int recordNumber = 0;
    std::size_t got = 0;
    while (recordNumber < count && (got = std::fread(block.data(), 1, kBlock, file)) > 0) {
        for (std::size_t offset = 0; offset + kTransactionLength <= got && recordNumber < count;
             offset += kTransactionLength) {
            ++recordNumber;
            const char* record = block.data() + offset;
            const char* date = record + kTransactionFields[kDateField].offset;
            const int month = ((date[0] - '0') * 10 + (date[1] - '0') + 11) % 12;
            for (int split = 0; split < kSplitCount; ++split) {
                const char* code = record + kTransactionFields[splitIndexField(split)].offset;
                const int value = (code[0] - '0') * 1000 + (code[1] - '0') * 100 +
                                  (code[2] - '0') * 10 + (code[3] - '0');
                const int sequence = categorySequence(value);
                if (sequence == 0) continue;
                const char* amount = record + kTransactionFields[splitAmountField(split)].offset;
                std::int64_t cents = 0;
                for (int i = 0; i < 7; ++i)
                    if (amount[i] >= '0' && amount[i] <= '9') cents = cents * 10 + (amount[i] - '0');
                add(sequence, month, cents);
            }
        }
    }
    std::fclose(file);
}

}  // namespace homefin::testing
