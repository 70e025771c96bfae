#pragma once
// A column report as the user designs it: the host program's column catalogue, and the report
// format built from it (a title and up to 40 entry codes in print order). Entry codes 1..N
// name the catalogue's data columns, N + 1 the totals entry, 100 + n a spacer of n blanks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace homefin::report {

constexpr int kMaxEntries = 40;
constexpr int kMaxSpacerEntries = 39;  // Add Spaces is refused once the list holds this many
constexpr int kMaxWidth = 156;
constexpr int kMinWidth = 6;  // F1 accepts a format only when W > 5
constexpr int kMaxTitleLength = 45;
constexpr int kMaxSpacer = 80;
constexpr int kSpacerBase = 100;
constexpr std::size_t kDescriptionLength = 32;

// One cell a data column makes in worksheet and DIF output (a column may make several: an
// amount and its index), with the characters of the heading that make its label in the
// heading row (counted from 0).
struct CellPart {
    std::size_t headingStart = 0;
    std::size_t headingLength = std::string::npos;
};

struct CatalogueColumn {
    std::string description;  // 32 characters, the last three hold the width
    std::string heading;      // exactly the width
    std::vector<CellPart> cells;
};

struct Catalogue {
    std::vector<CatalogueColumn> columns;  // items 1..N
    std::string totalsDescription;         // item N + 1, 32 characters

    int columnCount() const { return static_cast<int>(columns.size()); }
    int totalsCode() const { return columnCount() + 1; }
    int addSpacesItem() const { return columnCount() + 2; }
    // The description of item 1..N + 2 as the catalogue screen lists it.
    std::string itemDescription(int item) const;
};

inline const std::string kAddSpacesDescription = "Add Spaces                      ";

// The width in the last three characters of a description (blanks read as 0).
int descriptionWidth(std::string_view description);

enum class EntryKind { Column, Totals, Spacer, Invalid };
EntryKind entryKind(const Catalogue& catalogue, int code);
// A data column's catalogue width, a spacer's n, 0 for the totals entry and anything else.
int entryWidth(const Catalogue& catalogue, int code);
// The heading an entry prints: the column heading, n blanks, nothing for the totals entry.
std::string entryHeading(const Catalogue& catalogue, int code);

struct ReportFormat {
    std::string title;
    std::vector<int> entries;
};

// W: the sum of the entries' widths.
int reportWidth(const Catalogue& catalogue, const ReportFormat& format);
// The totals flag of a format: on when its list holds the totals entry.
bool hasTotalsEntry(const Catalogue& catalogue, const ReportFormat& format);

// An entry with what a report needs of it for every record, worked out once per report.
struct PlacedEntry {
    EntryKind kind = EntryKind::Invalid;
    int code = 0;
    std::size_t width = 0;
};
std::vector<PlacedEntry> placedEntries(const Catalogue& catalogue, const ReportFormat& format);

// The title as it is kept: trailing blanks removed.
std::string keptTitle(std::string_view typed);

// Why a format read from a file cannot be used (nullopt: it can).
enum class FormatFault { TooManyEntries, UnknownCode, TooWide };
std::optional<FormatFault> checkFormat(const Catalogue& catalogue, const ReportFormat& format);

// The text of a .RPT file: the title, the entry count and the codes, one per line, each number
// between two blanks, lines ended by CR LF.
std::string formatFileText(const ReportFormat& format);
// A number line of a .RPT file as a number (surrounding blanks ignored); nullopt when it holds
// none.
std::optional<int> formatFileNumber(std::string_view item);

}  // namespace homefin::report
