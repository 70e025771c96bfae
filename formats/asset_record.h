#pragma once
// ASSTLIAB.DAT: 90-character records of fixed-width text, record n at (n - 1) x 90. A deleted
// record keeps its place and number and carries "D" in its last position. ARECORD.CNT and
// ALSSEARC.DAT have the shapes of TRECORD.CNT and LSTSEARC.DAT (counters.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/fixed_fields.h"
#include "formats/record_layout.h"

namespace homefin {

constexpr std::size_t kAssetRecordLength = 90;
// The browse table of the asset/liability records holds 1500 entries (the 4-digit record
// number would allow 9999).
constexpr int kMaxAssetRecords = 1500;

enum AssetField : int {
    kAssetNumberField = 0,    // "0001"
    kAssetDescriptionField,   // 50 characters
    kAssetCostField,          // original amount, money text of 8
    kAssetPurchaseDateField,  // MMDDYY
    kAssetIndexField,         // 2000-2999 asset, 3000-3999 liability
    kAssetModifiedDateField,  // MMDDYY of the last change
    kAssetValueField,         // current value, money text of 8
    kAssetFieldCount,
};
constexpr std::array<FieldSpan, kAssetFieldCount> kAssetFields{{
    {0, 4},
    {4, 50},
    {54, 8},
    {62, 6},
    {68, 4},
    {72, 6},
    {78, 8},
}};
constexpr RecordLayout kAssetLayout{kAssetRecordLength, kAssetFields};
constexpr std::size_t kDeletionMarkOffset = 89;
constexpr char kDeletedMark = 'D';

std::string assetField(std::string_view record, int field);
void setAssetField(std::string& record, int field, std::string_view value);
std::int64_t assetMoney(std::string_view record, int field);
void setAssetMoney(std::string& record, int field, std::int64_t cents);
int assetIndex(std::string_view record);
int assetRecordNumber(std::string_view record);
bool isDeletedAsset(std::string_view record);

// A field as forms and lists show it: amounts with "." before the cents (9 characters),
// dates as MM/DD/YY (8 blanks for none), the other fields as they stand.
std::string shownAssetField(std::string_view record, int field);

// The record padded with blanks or cut to 90 characters.
std::string fitAssetRecord(std::string_view record);
// A new record: its number, 50 blanks, "     000", 10 blanks, today (MMDDYY), "     000",
// 4 blanks.
std::string newAssetRecord(int number, std::string_view todayRecordDate);
// The deleted form of a record: its number, "***** DELETED RECORD *****", 29 blanks, "***",
// 21 blanks, "***   ", "D".
std::string deletedAssetRecord(std::string_view record);

// ALGENRL.INF: 10 pages of 16 lines of 40 characters, page p line i in record 16 x (p - 1) + i.
constexpr std::size_t kNoteLength = 40;
constexpr int kNotePages = 10;
constexpr int kNoteLinesPerPage = 16;
constexpr int kNoteRecords = kNotePages * kNoteLinesPerPage;
// The record number of a note line, 0 for a page or line outside the notes.
int noteRecordNumber(int page, int line);
// A note line as written: cut or padded to 40 characters.
std::string fitNote(std::string_view text);

}  // namespace homefin
