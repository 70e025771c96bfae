#pragma once
// The transaction list line, the transaction form (its labels and a record's fields) and the
// asset/liability form, written straight from the raw records. The field writers put characters
// only: the cells keep their attributes, so the caller colours the form and the list itself.

#include <string>
#include <string_view>

#include "common/context/program_context.h"
#include "common/widgets/list_window.h"
#include "formats/asset_form_description.h"

namespace homefin {

inline const std::string kTransactionListHeader =
    "  ID #  REF #     DATE          PAYEE/DESCRIPTION           AMOUNT     BALANCE";
inline const std::string kTransactionListUnderline =
    " ----- ------- ---------- ------------------------------ ---------- -----------";

constexpr int kListLineLength = 78;
// Where the form's labels start (the programs draw it from row 14).
constexpr int kTransactionFormRow = 14;

// Variant 0 is the full form with the split columns and the balance; variant 1 the short form
// that stops after the amount row.
enum class FormVariant { Full = 0, Short = 1 };

// The 4-digit record number (numbers up to 9999).
std::string recordNumberText(int recordNumber);

// The 78-character list line of a transaction record.
std::string formatListLine(std::string_view record);

// The record's fields at their places in the transaction form (rows 15 to 22).
void showTransaction(ProgramContext& context, int recordNumber, std::string_view record);

// The form's labels from `topRow`, in bright white on blue (black on white on a monochrome
// display); only the label and gap cells are written, the value cells keep their contents.
void drawTransactionForm(ProgramContext& context, FormVariant variant,
                         int topRow = kTransactionFormRow);

// The screen of a transaction list: the work area cleared, the list's heading on rows 5 and 6,
// the list, and the full form below it.
void drawTransactionListScreen(ProgramContext& context, const ListWindow& window);

// The fields of a 90-character asset/liability record at their places in HOLDREC's form, whose
// band starts at `topRow` (the value rows are 17, 19 and 21 for the record form).
constexpr int kAssetFormRow = 16;
void showAssetRecord(ProgramContext& context, std::string_view record, int topRow = kAssetFormRow,
                     const AssetFieldPlaces& places = kAssetFieldPlaces);

}  // namespace homefin
