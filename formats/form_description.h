#pragma once
// REGFIND.DAT, the description of the transaction entry form that REGADD, REGFIND and REGAUTO
// read at start from the program drive. Sequential items in eight blocks:
//   1  19 x (row offset, column offset, width) of form fields 1-19 (row 14 + offset,
//      column 1 + offset)
//   2  9 help texts of form fields 1-9; fields 10-19 share text 8 (split amounts, even) and
//      text 9 (index codes, odd)
//   3  12 days per month
//   4  3 explanation boxes (account, reference, date field), each a count and its lines
//   5  6 offsets in the 78-character list line (account ID, reference, date, payee, amount,
//      balance)
//   6  19 field-editor types (1 digits, 2 any printable character, 3 date, 4 numeric)
//   7  19 x (position from 1, length) of record fields 0-18
//   8  7 widths of the search criteria
// The built-in values of every numeric block are the ones the suite ships; the reader starts
// from them, so a value it cannot use leaves the built-in one in place.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/dates.h"

namespace homefin {

constexpr int kFormFieldCount = 19;
constexpr int kHelpTextCount = 9;
constexpr int kExplanationBoxCount = 3;
constexpr int kMaxExplanationLines = 20;
constexpr std::size_t kMessageLineWidth = 77;            // row 2, columns 3 to 79
constexpr std::size_t kIndexHelpWithoutList = 27;        // the index help when TRCAT.DAT is missing
constexpr int kDateExplanationCommaLine = 4;             // line and character (from 1) that the
constexpr std::size_t kDateExplanationCommaColumn = 23;  // reader sets to ","

struct FormFieldPlace {
    int rowOffset;
    int columnOffset;
    int width;
    bool operator==(const FormFieldPlace&) const = default;
};

struct RecordFieldPlace {
    int position;
    int length;
    bool operator==(const RecordFieldPlace&) const = default;
};

enum ExplanationBox : int {
    kAccountExplanation = 0,
    kReferenceExplanation = 1,
    kDateExplanation = 2
};

// Where each explanation box opens (row and column of its top left corner); it is as wide as
// its first line plus 3 (frame, a blank, the line, the frame) and as high as its lines plus 2.
struct BoxPlace {
    int row;
    int column;
};
constexpr std::array<BoxPlace, kExplanationBoxCount> kExplanationBoxPlaces{
    {{13, 42}, {10, 3}, {13, 3}}};
constexpr int kLastWorkRow = 24;
constexpr int kLastColumn = 80;

constexpr std::array<FormFieldPlace, kFormFieldCount> kFormFieldPlaces{{
    {1, 17, 4}, {1, 35, 4}, {1, 52, 5}, {1, 69, 8}, {3, 21, 30}, {6, 24, 8}, {8, 22, 10},
    {6, 40, 8}, {6, 52, 4}, {6, 61, 8}, {6, 73, 4}, {7, 40, 8},  {7, 52, 4}, {7, 61, 8},
    {7, 73, 4}, {8, 40, 8}, {8, 52, 4}, {8, 61, 8}, {8, 73, 4},
}};
constexpr std::array<int, 6> kListLineOffsets{1, 7, 15, 25, 57, 67};
constexpr int kListLineWidth = 78;
constexpr int kListBalanceWidth = 11;  // the last column of the list line
constexpr std::array<int, kFormFieldCount> kFormFieldTypes{1, 2, 2, 3, 2, 4, 4, 4, 2, 4,
                                                           2, 4, 2, 4, 2, 4, 2, 4, 2};
constexpr std::array<RecordFieldPlace, kFormFieldCount> kRecordFieldPlaces{{
    {1, 1},  {2, 2},  {4, 5},  {9, 6},  {15, 30}, {45, 7},  {52, 9},  {61, 7},  {68, 4},  {72, 7},
    {79, 4}, {83, 7}, {90, 4}, {94, 7}, {101, 4}, {105, 7}, {112, 4}, {116, 7}, {123, 4},
}};
constexpr std::array<int, 7> kSearchCriterionWidths{2, 5, 8, 30, 8, 8, 4};

struct FormDescription {
    std::array<FormFieldPlace, kFormFieldCount> fields = kFormFieldPlaces;
    std::array<std::string, kHelpTextCount> helpTexts;
    DayTable days = kDayTable;
    std::array<std::vector<std::string>, kExplanationBoxCount> explanations;
    std::array<int, 6> listOffsets = kListLineOffsets;
    std::array<int, kFormFieldCount> fieldTypes = kFormFieldTypes;
    std::array<RecordFieldPlace, kFormFieldCount> recordFields = kRecordFieldPlaces;
    std::array<int, 7> searchWidths = kSearchCriterionWidths;
};

struct FormDescriptionRead {
    FormDescription form;
    int blocksRead = 0;     // complete blocks, 0 to 8
    bool cutShort = false;  // the file ended before block 8 was complete
    bool damaged = false;   // an item was no usable number (the built-in value was kept)
    bool ok() const { return !cutShort && !damaged; }
};

FormDescriptionRead readFormDescription(std::string_view text);
// The file text of a form description, in the shape the reader takes.
std::string formDescriptionText(const FormDescription& form);

// The help text of form field 1-19 (an empty text for another number).
const std::string& fieldHelpText(const FormDescription& form, int formField);
// Without TRCAT.DAT there is no index pick list: the index help (text 9) loses everything
// after its first 27 characters, where it offers the list.
void cutIndexHelpText(FormDescription& form);

// Screen checks of the texts: help texts on the message line, explanation boxes within the
// work area, every line no wider than the first (which sets the box's width).
bool fitsMessageLine(std::string_view text);
bool explanationBoxFits(const FormDescription& form, int box);
// The box inside the screen, however wide its widest line (what the reader holds it to).
bool explanationBoxOnScreen(const FormDescription& form, int box);

}  // namespace homefin
