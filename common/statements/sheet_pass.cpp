/*
 * Gathers a balance sheet in two stages. The account table and the asset/liability records build
 * the sheet first; then the whole register is read into memory and its balances are carried
 * forward, to find the accounts that are out of balance. The asset reads are retried here in a
 * loop, while the register pass restarts through its callback.
 */
#include "common/statements/sheet_pass.h"

#include <string>
#include <vector>

#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/register/register_files.h"
#include "common/register/register_reader.h"
#include "formats/transaction_record.h"

namespace homefin::statements {
namespace {

// The records of ASSTLIAB.DAT that ARECORD.CNT names, held to what the file holds; none when
// the data disk has no asset/liability files. False after a trapped error.
bool readAssetSheetRecords(ProgramContext& context, int channel,
                           std::vector<std::string>& records) {
    records.clear();
    const char drive = context.block.dataDriveLetter();
    // Missing files count as success with no records; false would keep the caller's retry loop
    // waiting for files the disk does not have.
    if (context.drives.exists(drive, kAssetFile) != 0 ||
        context.drives.exists(drive, kAssetCounterFile) != 0)
        return true;
    RecordCounters counters;
    int count = 0;
    // The order matters: the counters give the count, and the count bounds the records read. The
    // first failure skips the rest.
    return readAssetCounters(context, channel, counters) &&
           trustedAssetCount(context, channel, counters, count) &&
           readAssetRecords(context, channel, 1, count, records);
}

// The whole register in memory, to walk its balance chain.
std::string readRegister(ProgramContext& context, int channel, int recordCount) {
    RecordSource whole;
    whole.recordCount = recordCount;
    RegisterReader reader(context, channel);
    reader.open();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(whole.size()) * kTransactionLength);
    // A restarted pass must drop the bytes already gathered, or records would stand twice and
    // shift those after them.
    readSourcePass(
        reader, whole, [&] { bytes.clear(); },
        [&](int, std::string_view record) { bytes += record; });
    return bytes;
}

}  // namespace

BalanceSheet collectBalanceSheet(ProgramContext& context, int registerChannel, int fileChannel,
                                 const RecordCounters& counters) {
    const AccountTable accounts = loadAccountTable(context, fileChannel);
    std::vector<std::string> assetRecords;
    while (!readAssetSheetRecords(context, fileChannel, assetRecords))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    BalanceSheet sheet = buildBalanceSheet(accounts, assetRecords);
    const int count = registerRecordCount(context, registerChannel, counters);
    std::string registerBytes = readRegister(context, registerChannel, count);
    sheet.outOfBalance =
        accountsOutOfBalance(accounts, carryRegisterForward(registerBytes, count, accounts));
    return sheet;
}

}  // namespace homefin::statements
