#pragma once
// The asset/liability form on the screen: its band of labels, the values at the places of
// holdrec.dat, and the form loop that edits them with their checks. The record form stands
// from row 16 under the list; the search dialogue shows a lower and an upper form from rows 6
// and 16.

#include <string>

#include "common/context/program_context.h"
#include "formats/asset_form_description.h"
#include "programs/holdrec/asset_form_rules.h"

namespace homefin::holdrec {

constexpr int kRecordFormRow = 16;
constexpr int kLowerFormRow = 6;
constexpr int kUpperFormRow = 16;

// The band: a row of block characters, then the labels (bright white on blue, black on white
// on a monochrome display) with the value cells in the normal colour.
void drawAssetForm(ProgramContext& context, const AssetFormDescription& tables, int topRow);
// The values and the asset/liability mark beside the index.
void showAssetValues(ProgramContext& context, const AssetFormDescription& tables, int topRow,
                     const AssetValues& values);

enum class FormUse {
    Modify,  // an existing record: fields 2 to 7
    Add,     // the new record: fields 2 to 7, the current value follows the original amount
    Search,  // a limits form: fields 1 to 7, blanks taken as no limit
};

enum class FormEnd {
    Accepted,   // F1
    Abandoned,  // Esc (or the terminate key)
    Above,      // Search: Up from the first field
    Below,      // Search: Down or Enter from the last field
};

// Edits the values; each field is checked when it is left (an invalid one is entered again,
// with its help box for dates and the index).
FormEnd editAssetForm(ProgramContext& context, const AssetFormDescription& tables, int topRow,
                      FormUse use, AssetValues& values);

}  // namespace homefin::holdrec
