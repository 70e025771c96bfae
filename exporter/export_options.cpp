/*
 * Turns the words typed after `homefin export` into an ExportOptions, or into one line saying what
 * is wrong with them. The parser walks the arguments once, checking each value as it comes, and
 * then makes the checks that need the whole line. Dates become YYYYMMDD numbers through typedDay,
 * where 0 doubles as "no date". An empty string from the parser means the options are ready to
 * use.
 */
#include "exporter/export_options.h"

#include "formats/dates.h"

namespace homefin {
namespace {

// YYYYMMDD of a typed MM/DD/YY, the two-digit year windowed; 0 when it is no calendar date.
int typedDay(const std::string& text) {
    // Checked first because the lines below cut the text at fixed positions, and std::stoi throws
    // on text without digits.
    if (!isCalendarDate(text)) return 0;
    const int month = std::stoi(text.substr(0, 2));
    const int day = std::stoi(text.substr(3, 2));
    const int year = calendarYear(std::stoi(text.substr(6, 2)));
    // 01/31/26 becomes 20260131, a number that sorts in calendar order, so two days can be
    // compared as plain integers.
    return year * 10000 + month * 100 + day;
}

}  // namespace

std::string exportUsage() {
    return "usage: homefin export ledger|csv|qif [--account ID] [--from MM/DD/YY] "
           "[--to MM/DD/YY] [--output FILE]";
}

std::string exportHelp() {
    return exportUsage() +
           "\n  writes the books of the data drive for other tools, and changes nothing on it\n"
           "  ledger         a journal that ledger and hledger read (hledger -f FILE balance)\n"
           "  csv            one row per record, with its splits, for a spreadsheet\n"
           "  qif            the records of one account (--account ID), as homefin import reads"
           " them\n"
           "  --account ID   only the records of that account\n"
           "  --from MM/DD/YY, --to MM/DD/YY\n"
           "                 only the records dated in that period\n"
           "  --output FILE  written whole in its place (default: standard output)\n";
}

bool asksForExportHelp(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h") return true;
    return false;
}

std::string parseExportArguments(const std::vector<std::string>& arguments,
                                 ExportOptions& options) {
    // Tracked apart from options.format, which starts out as Ledger and so can't show whether a
    // format was typed.
    bool haveFormat = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--account" || argument == "--from" || argument == "--to" ||
            argument == "--output") {
            if (i + 1 >= arguments.size()) return argument + " needs a value";
            // The next argument is taken as the value even when it starts with a dash, and ++i
            // keeps the loop from reading it again.
            const std::string& value = arguments[++i];
            if (argument == "--account") {
                if (value.empty() || value.size() > 2) return "an account ID has two characters";
                options.account = value;
            } else if (argument == "--output") {
                if (value.empty()) return "--output needs a file name";
                options.output = value;
            } else {
                const int day = typedDay(value);
                // A 0 let through here would read as "no limit", and a mistyped date would
                // silently export the whole register.
                if (day == 0) return argument + " takes a date MM/DD/YY, not " + value;
                (argument == "--from" ? options.fromDay : options.toDay) = day;
            }
        } else if (!argument.empty() && argument[0] == '-') {
            return "unknown option " + argument;
        } else if (haveFormat) {
            return "one format at a time: ledger, csv or qif";
        } else if (argument == "ledger" || argument == "csv" || argument == "qif") {
            options.format = argument == "ledger" ? ExportFormat::Ledger
                             : argument == "csv"  ? ExportFormat::Csv
                                                  : ExportFormat::Qif;
            haveFormat = true;
        } else {
            return "the format is ledger, csv or qif, not " + argument;
        }
    }
    if (!haveFormat) return exportUsage();
    // Asked only after the loop, since --account may follow the format.
    if (options.format == ExportFormat::Qif && options.account.empty())
        return "a QIF file holds one account: name it with --account ID";
    // Equal days pass and give a period of one day.
    if (options.fromDay != 0 && options.toDay != 0 && options.toDay < options.fromDay)
        return "--to lies before --from";
    return "";
}

}  // namespace homefin
