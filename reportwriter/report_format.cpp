/*
 * Gives meaning to the entry codes of a report format and converts the format to and from file
 * text. entryKind decides what a code is, and widths, headings, placed entries and the format
 * check build on it, so a new kind of entry starts there. Codes depend on the catalogue's column
 * count: the same number can be a column in one catalogue and the totals entry in another. An
 * unusable code gets width 0 and no heading, and only checkFormat reports it.
 */
#include "reportwriter/report_format.h"

#include <charconv>

namespace homefin::report {
namespace {

// A minus sign takes the place of the leading blank: 3 becomes " 3 " and -2 becomes "-2 ".
std::string numberText(int value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

}  // namespace

std::string Catalogue::itemDescription(int item) const {
    if (item >= 1 && item <= columnCount()) return columns[item - 1].description;
    if (item == totalsCode()) return totalsDescription;
    if (item == addSpacesItem()) return kAddSpacesDescription;
    // Any other item gives blanks of a description's full length.
    return std::string(kDescriptionLength, ' ');
}

int descriptionWidth(std::string_view description) {
    // Too short to hold a width; the substr below would also start out of range.
    if (description.size() < 3) return 0;
    int width = 0;
    for (char c : description.substr(description.size() - 3)) {
        // Other characters are skipped, so " 10" gives 10 and "  6" gives 6.
        if (c >= '0' && c <= '9') width = width * 10 + (c - '0');
    }
    return width;
}

EntryKind entryKind(const Catalogue& catalogue, int code) {
    // Columns and totals are tested before spacers, so spacer codes keep their meaning only while
    // the catalogue has fewer than 100 columns.
    if (code >= 1 && code <= catalogue.columnCount()) return EntryKind::Column;
    if (code == catalogue.totalsCode()) return EntryKind::Totals;
    if (code > kSpacerBase && code <= kSpacerBase + kMaxSpacer) return EntryKind::Spacer;
    return EntryKind::Invalid;
}

int entryWidth(const Catalogue& catalogue, int code) {
    switch (entryKind(catalogue, code)) {
        case EntryKind::Column:
            return descriptionWidth(catalogue.columns[code - 1].description);
        case EntryKind::Spacer:
            return code - kSpacerBase;
        default:
            return 0;
    }
}

std::string entryHeading(const Catalogue& catalogue, int code) {
    switch (entryKind(catalogue, code)) {
        case EntryKind::Column: {
            std::string heading = catalogue.columns[code - 1].heading;
            // Cut or padded to the width, so a heading of another length cannot shift the columns
            // after it.
            heading.resize(static_cast<std::size_t>(entryWidth(catalogue, code)), ' ');
            return heading;
        }
        case EntryKind::Spacer:
            return std::string(static_cast<std::size_t>(code - kSpacerBase), ' ');
        default:
            return "";
    }
}

int reportWidth(const Catalogue& catalogue, const ReportFormat& format) {
    int width = 0;
    for (int code : format.entries) width += entryWidth(catalogue, code);
    return width;
}

bool hasTotalsEntry(const Catalogue& catalogue, const ReportFormat& format) {
    for (int code : format.entries)
        if (code == catalogue.totalsCode()) return true;
    return false;
}

std::vector<PlacedEntry> placedEntries(const Catalogue& catalogue, const ReportFormat& format) {
    std::vector<PlacedEntry> placed;
    // The totals entry is placed too, with width 0; appendRecordLine passes over it.
    for (int code : format.entries)
        placed.push_back({entryKind(catalogue, code), code,
                          static_cast<std::size_t>(entryWidth(catalogue, code))});
    return placed;
}

std::string keptTitle(std::string_view typed) {
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    return std::string(typed);
}

std::optional<FormatFault> checkFormat(const Catalogue& catalogue, const ReportFormat& format) {
    if (format.entries.size() > static_cast<std::size_t>(kMaxEntries))
        return FormatFault::TooManyEntries;
    // Must come before the width test: an unknown code counts as 0 wide and would slip through
    // there.
    for (int code : format.entries)
        if (entryKind(catalogue, code) == EntryKind::Invalid) return FormatFault::UnknownCode;
    if (reportWidth(catalogue, format) > kMaxWidth) return FormatFault::TooWide;
    return std::nullopt;
}

std::string formatFileText(const ReportFormat& format) {
    std::string text = format.title + "\r\n";
    // The count goes before the codes, so a reader knows how many lines follow.
    text += numberText(static_cast<int>(format.entries.size())) + "\r\n";
    for (int code : format.entries) text += numberText(code) + "\r\n";
    return text;
}

std::optional<int> formatFileNumber(std::string_view item) {
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign, so a plus is removed first.
    if (!item.empty() && item.front() == '+') item.remove_prefix(1);
    int value = 0;
    auto [end, failure] = std::from_chars(item.data(), item.data() + item.size(), value);
    // Refuses a number too large for int, and one with other characters after it, such as "6x".
    if (failure != std::errc() || end != item.data() + item.size() || item.empty())
        return std::nullopt;
    return value;
}

}  // namespace homefin::report
