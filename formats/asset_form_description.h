#pragma once
// holdrec.dat, the tables of the asset/liability record program on the program drive.
// Sequential items in four blocks:
//   1  8 x (row offset from the form's top row, column, width): form fields 1-7 (record
//      number, description, original amount, original date, index, last modified date,
//      current value) and the asset/liability mark beside the index
//   2  7 help texts of form fields 1-7, shown on the message line while the field is edited
//   3  12 days per month, for the date checks
//   4  3 help boxes (original date, index number, last modified date), each a count and its
//      lines
// The reader starts from the built-in tables, so a value it cannot use leaves the built-in
// one in place.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/dates.h"

namespace homefin {

constexpr int kAssetFormFields = 7;
constexpr int kAssetMarkPlace = 7;  // the eighth place: "**ASSET**  " / "*LIABILITY*"
constexpr int kAssetHelpBoxes = 3;
constexpr int kMaxAssetHelpLines = 10;
// The help boxes open at row 14, column 41, and must stay inside the work area.
constexpr int kAssetHelpBoxRow = 14;
constexpr int kAssetHelpBoxColumn = 41;

enum AssetHelpBox : int { kPurchaseDateHelp = 0, kIndexHelp = 1, kModifiedDateHelp = 2 };

struct AssetFieldPlace {
    int rowOffset;
    int column;
    int width;
    bool operator==(const AssetFieldPlace&) const = default;
};

// The record number sits in the last cell of its label "    Rec # " and the three blanks after
// it that open the description's label, so that one band cell parts it from "Description"
// (whose field column is fixed); the other places follow their labels with one blank between.
using AssetFieldPlaces = std::array<AssetFieldPlace, kAssetFormFields + 1>;
constexpr AssetFieldPlaces kAssetFieldPlaces{{
    {1, 10, 4},
    {1, 27, 50},
    {3, 27, 9},
    {3, 50, 8},
    {3, 73, 4},
    {5, 39, 8},
    {5, 68, 9},
    {4, 66, 11},
}};

struct AssetFormDescription {
    AssetFieldPlaces places = kAssetFieldPlaces;
    std::array<std::string, kAssetFormFields> helpTexts;
    DayTable days = kDayTable;
    std::array<std::vector<std::string>, kAssetHelpBoxes> helpBoxes;
};

struct AssetFormDescriptionRead {
    AssetFormDescription form;
    int blocksRead = 0;  // complete blocks, 0 to 4
    bool cutShort = false;
    bool damaged = false;
    bool ok() const { return !cutShort && !damaged; }
};

AssetFormDescriptionRead readAssetFormDescription(std::string_view text);
// The file text of the tables, in the shape the reader takes.
std::string assetFormDescriptionText(const AssetFormDescription& form);

// True when a help box fits the work area from row 14, column 41 (as wide as its longest line
// plus 4, as high as its lines plus 2).
bool assetHelpBoxFits(const std::vector<std::string>& lines);

}  // namespace homefin
