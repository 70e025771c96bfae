#pragma once
// What an export reads from the data drive, and nothing more: the fifteen accounts of
// GENERAL.INF, the category names of TRCAT.DAT, the record count of TRECORD.CNT held to what
// TRANSACT.DAT holds, and then the register itself in blocks. Nothing is written on the drive:
// a batch waiting in TRANSACT.JNL refuses the export (finishing it would write the register),
// and so does a file that is a link out of the drive.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/code_lists.h"
#include "formats/data_files.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"
#include "platform/drives.h"

namespace homefin {

struct ExportBooks {
    std::array<std::string, kAccountSlotCount> accounts;  // GENERAL.INF records, slot 1 at [0]
    bool categoriesFound = false;                          // false: no TRCAT.DAT on the drive
    CategoryNames categories;
    int recordCount = 0;
};

// "" once the books are read, else the sentence that says why the export cannot go on;
// `unreadable` tells a disk that cannot be read from a refusal.
std::string readExportBooks(Drives& drives, char drive, ExportBooks& books, bool& unreadable);

// Records per block of the register read.
constexpr int kExportBlockRecords = 256;

// Passes over records 1 to `count` of TRANSACT.DAT in blocks, `visit(number, record)` for each
// (a record cut short at the end of the file is padded with blanks). 0 or the error number.
template <typename Visit>
int readRegisterInBlocks(Drives& drives, char drive, int channel, int count, Visit visit) {
    if (count <= 0) return 0;
    int status = drives.open(channel, drive, kTransactionFile, OpenMode::Random,
                             static_cast<int>(kTransactionLength));
    std::string block;
    for (int first = 1; status == 0 && first <= count; first += kExportBlockRecords) {
        const int records = std::min(kExportBlockRecords, count - first + 1);
        status = drives.readBlock(channel, first, records, block);
        if (status != 0) break;
        block.resize(static_cast<std::size_t>(records) * kTransactionLength, ' ');
        const std::string_view bytes(block);
        for (int i = 0; i < records; ++i)
            visit(first + i, bytes.substr(static_cast<std::size_t>(i) * kTransactionLength,
                                          kTransactionLength));
    }
    const int closed = drives.close(channel);
    return status != 0 ? status : closed;
}

}  // namespace homefin
