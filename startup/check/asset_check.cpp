// The asset/liability register: ARECORD.CNT against ASSTLIAB.DAT, the fields of every record
// that is not deleted, the last search, and the notes of ALGENRL.INF.

#include "formats/asset_record.h"
#include "formats/data_files.h"
#include "formats/index_codes.h"
#include "startup/check/checkers.h"
#include "startup/check/record_checks.h"

namespace homefin {
namespace {

constexpr const char* kCorrectAdvice =
    "correct each in Asset/Liability Records, or reorganise the file from the asset/liability "
    "menu";

}  // namespace

void checkAssetRegister(const DriveFiles& drive, CheckReport& report) {
    // With both files gone there is no asset register to check, and the notes are passed over too.
    // If only one is gone the checks go on, as the other may still hold or count records.
    if (drive.file(kAssetFile).missing() && drive.file(kAssetCounterFile).missing()) return;
    RecordCounters counters = checkCounterFile(drive, kAssetCounterFile, report);
    // The loop below cuts this many records straight out of the file's bytes with no bounds check
    // of its own, so the number must never exceed the whole records present.
    int records = checkCountedRecords(
        drive, kAssetFile, kAssetRecordLength, kAssetCounterFile, counters.records, report,
        "the asset/liability programs take in those numbered at their place, and HOLDREC counts "
        "them at its next start");
    checkSearchEntries(drive, kAssetSearchFile, kAssetCounterFile, counters.lastSearch, records,
                       report);

    const std::string& bytes = drive.file(kAssetFile).bytes;
    RecordFaults numbers(kAssetFile, "a record number that is not its place in the file",
                         kCorrectAdvice);
    RecordFaults dates(kAssetFile, "a date that is not MMDDYY", kCorrectAdvice);
    RecordFaults money(kAssetFile, "a cost or value that is not a number", kCorrectAdvice);
    for (int n = 1; n <= records; ++n) {
        std::string_view record(bytes.data() + (n - 1) * kAssetRecordLength, kAssetRecordLength);
        // This comes before the test for deletion on purpose: a deleted record must still carry
        // the number of its place, while its dates and money are not looked at.
        if (assetField(record, kAssetNumberField) != formatIndexCode(n)) numbers.add(n);
        if (isDeletedAsset(record)) continue;
        // Both dates share one test, so a record with two bad dates is added once; cost and value
        // are joined in the same way.
        if (!recordDateParses(assetField(record, kAssetPurchaseDateField)) ||
            !recordDateParses(assetField(record, kAssetModifiedDateField)))
            dates.add(n);
        if (!moneyFieldParses(assetField(record, kAssetCostField)) ||
            !moneyFieldParses(assetField(record, kAssetValueField)))
            money.add(n);
    }
    numbers.report(report);
    dates.report(report);
    money.report(report);

    const FileRead& notes = drive.file(kAssetNotesFile);
    // Any whole number of lines up to the limit passes, an empty file included. By the sizes in
    // the message, 6400 bytes pass, 6390 end in a cut line, and 6440 divide evenly but are one
    // line too many.
    if (notes.read() &&
        (notes.bytes.size() % kNoteLength != 0 || notes.bytes.size() > kNoteRecords * kNoteLength))
        report.problem(kAssetNotesFile,
                       "holds " + std::to_string(notes.bytes.size()) +
                           " bytes, not up to 160 "
                           "lines of 40: its last line is cut short; \"homefin backups\" lists the "
                           "backups to restore from.");
}

}  // namespace homefin
