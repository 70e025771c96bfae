/*
 * Builds the machine settings in layers: defaults for the home directory, then the lines of
 * homefin.conf, then two environment variables. applySetting checks and stores a key and its
 * value, for file lines, for the type-ahead variable and for the text passed to the next program.
 * Problems travel back as text, with "" for success, and the callers put the line, file or
 * variable in front. The writer and the reader of the passed text must agree, so a new setting
 * needs both a branch in applySetting and a field in serializeSettings. applySettings then carries
 * the drives and the printer into a Drives object.
 */
#include "platform/settings.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/command_words.h"
#include "platform/drives.h"
#include "platform/percent_escape.h"

namespace homefin {
namespace {

// Carriage returns count as blanks because loadSettings opens the file in binary mode, so a line
// ending in CR LF still holds its CR here.
std::string trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Folds to upper case so that "c" and "C" reach the same key of the drives map; letter is written
// only on success.
bool driveLetter(const std::string& value, char& letter) {
    if (value.size() != 1) return false;
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
    if (upper < 'A' || upper > 'D') return false;
    letter = upper;
    return true;
}

// MM-DD-YY naming a day that exists (two-digit years: 00-49 are 2000-2049, 50-99 1950-1999).
bool validDate(const std::string& date) {
    if (date.size() != 8 || date[2] != '-' || date[5] != '-') return false;
    // Checking for digits first keeps std::stoi from throwing, or from accepting a sign or a
    // blank.
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
    const int month = std::stoi(date.substr(0, 2));
    const int day = std::stoi(date.substr(3, 2));
    const int twoDigits = std::stoi(date.substr(6, 2));
    const int year = twoDigits < 50 ? 2000 + twoDigits : 1900 + twoDigits;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup: month 00 or 13 would index outside kDays.
    if (month < 1 || month > 12) return false;
    // For 02-29-26 the year is 2026, not a leap year, so February has 28 days and the date is
    // refused; 02-29-88 gives 1988 and 29 days.
    const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day >= 1 && day <= days;
}

// A drive directory given relative to the home must stay inside it: "../../etc" would put the
// data disk somewhere the user did not mean.
bool leavesHome(const std::filesystem::path& base, const std::filesystem::path& relative) {
    // Compares path text only, without touching the disk, so symbolic links are not followed. With
    // base /h, "disks/../.." becomes "/", which is ".." seen from /h and so leaves it; "./x/../y"
    // becomes "y" and stays.
    const std::filesystem::path inside =
        (base / relative).lexically_normal().lexically_relative(base.lexically_normal());
    return inside.empty() || *inside.begin() == "..";
}

// Applies one key and value; returns a problem or "".
std::string applySetting(const std::string& key, const std::string& value,
                         const std::filesystem::path& base, Settings& settings) {
    std::string name = lower(key);
    // Seven characters are "drive." and one more: "drive.e" gets the drive message, while
    // "drive.ab" falls through to the unknown setting at the end.
    if (name.size() == 7 && name.rfind("drive.", 0) == 0) {
        char letter;
        if (!driveLetter(name.substr(6), letter)) return "unknown drive \"" + key + "\"";
        if (value.empty()) return "drive " + std::string(1, letter) + " needs a directory";
        std::filesystem::path dir(value);
        if (!dir.is_absolute() && leavesHome(base, dir))
            return "drive." + std::string(1, letter) + " = " + value +
                   " leaves the home directory (give a full path for a directory outside it)";
        // The path is stored as written, not normalised; only the check above works on the
        // normalised form.
        settings.drives[letter] = dir.is_absolute() ? dir : base / dir;
        return "";
    }
    // Only the letter is checked, not whether the drive has a directory, so data_drive may stand
    // before the drive line it refers to.
    if (name == "program_drive" || name == "data_drive") {
        char letter;
        if (!driveLetter(value, letter)) return name + " must be one letter A to D";
        (name == "program_drive" ? settings.programDrive : settings.dataDrive) = letter;
        return "";
    }
    if (name == "printer_device") {
        if (value.empty() || value.size() > 20) return "printer_device must be a short name";
        settings.printerDevice = value;
        return "";
    }
    if (name == "printer_file") {
        if (value.empty()) return "printer_file needs a file name";
        std::filesystem::path file(value);
        // Replaces the whole target, as printer_command does, so the later of the two lines
        // decides where pages go.
        settings.printer = {PrinterTarget::Kind::File, file.is_absolute() ? file : base / file, ""};
        return "";
    }
    if (name == "printer_command") {
        // The words are split here only to find mistakes early; the command is kept as the text
        // the user wrote.
        if (std::string problem = splitCommandWords(value).error; !problem.empty())
            return "printer_command " + problem;
        settings.printer = {PrinterTarget::Kind::Command, {}, value};
        return "";
    }
    if (name == "display") {
        std::string v = lower(value);
        if (v == "colour" || v == "color")
            settings.monochrome = false;
        else if (v == "monochrome")
            settings.monochrome = true;
        else
            return "display must be colour or monochrome";
        return "";
    }
    if (name == "sound") {
        std::string v = lower(value);
        if (v == "on")
            settings.sound = true;
        else if (v == "off")
            settings.sound = false;
        else
            return "sound must be on or off";
        return "";
    }
    if (name == "type_ahead") {
        std::string v = lower(value);
        if (v == "keep")
            settings.keepTypeAhead = true;
        else if (v == "discard")
            settings.keepTypeAhead = false;
        else
            return "type_ahead must be discard or keep";
        return "";
    }
    if (name == "date") {
        if (!validDate(value)) return "date must be MM-DD-YY";
        settings.date = value;
        return "";
    }
    return "unknown setting \"" + key + "\"";
}

}  // namespace

// Only A and B get directories; the program and data drive letters come from the initialisers in
// Settings. Nothing is created on disk here.
Settings defaultSettings(const std::filesystem::path& home) {
    Settings settings;
    settings.home = home;
    settings.drives['A'] = home / "A";
    settings.drives['B'] = home / "B";
    settings.printer = {PrinterTarget::Kind::File, home / "printer.txt", ""};
    return settings;
}

std::string parseSettingsFile(const std::string& text, const std::filesystem::path& base,
                              Settings& settings) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a message matches what an editor
        // shows.
        ++number;
        std::string content = trim(line);
        // "#" starts a comment only at the beginning of a line; later in a line it belongs to the
        // value.
        if (content.empty() || content[0] == '#') continue;
        // The first "=" separates key and value, so "printer_command = lp -o x=1" keeps its second
        // one in the value.
        std::size_t equals = content.find('=');
        if (equals == std::string::npos)
            return "line " + std::to_string(number) + ": expected \"key = value\"";
        std::string problem = applySetting(trim(content.substr(0, equals)),
                                           trim(content.substr(equals + 1)), base, settings);
        // Stops at the first problem, with the earlier lines already applied to settings.
        if (!problem.empty()) return "line " + std::to_string(number) + ": " + problem;
    }
    return "";
}

// The first variable that is set and not empty wins; with none of them the home is .homefin under
// the current directory.
std::filesystem::path settingsHome() {
    if (const char* home = std::getenv("HOMEFIN_HOME"); home && *home)
        return std::filesystem::absolute(home);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "homefin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "homefin";
    return std::filesystem::current_path() / ".homefin";
}

std::string loadSettings(Settings& settings) {
    std::filesystem::path home = settingsHome();
    settings = defaultSettings(home);
    std::filesystem::path file = home / "homefin.conf";
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is no problem: the defaults stand.
    if (in) {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string problem = parseSettingsFile(text, home, settings);
        if (!problem.empty()) return file.string() + ", " + problem;
    }
    // Read after the file so that the environment overrides it. An empty variable counts as not
    // set.
    if (const char* typeAhead = std::getenv("HOMEFIN_TYPE_AHEAD"); typeAhead && *typeAhead) {
        std::string problem = applySetting("type_ahead", typeAhead, home, settings);
        if (!problem.empty()) return "HOMEFIN_TYPE_AHEAD: " + problem;
    }
    if (const char* date = std::getenv("HOMEFIN_DATE"); date && *date) {
        // Checked directly rather than through applySetting, so that the message names the
        // variable and not the key.
        if (!validDate(date)) return "HOMEFIN_DATE must be MM-DD-YY";
        settings.date = date;
    }
    return "";
}

// Writes "key=value;" fields. Drives without a directory and an unset date have no field, and the
// reader then leaves them unset.
std::string serializeSettings(const Settings& settings) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"home", settings.home.string()},
        {"program_drive", std::string(1, settings.programDrive)},
        {"data_drive", std::string(1, settings.dataDrive)},
        {"printer_device", settings.printerDevice},
        {"display", settings.monochrome ? "monochrome" : "colour"},
        {"sound", settings.sound ? "on" : "off"},
        {"type_ahead", settings.keepTypeAhead ? "keep" : "discard"},
    };
    for (const auto& [letter, dir] : settings.drives)
        fields.push_back({std::string("drive.") + letter, dir.string()});
    // A printer that names nothing (settings read from a line that gave none) is left out, as the
    // reader would refuse an empty name: what was read passes on unchanged.
    if (settings.printer.kind == PrinterTarget::Kind::File) {
        if (!settings.printer.file.empty())
            fields.push_back({"printer_file", settings.printer.file.string()});
    } else if (!settings.printer.command.empty()) {
        fields.push_back({"printer_command", settings.printer.command});
    }
    if (settings.date) fields.push_back({"date", *settings.date});
    std::string text;
    // ";" ends a field and "=" ends its key, so both are escaped inside values. The last field
    // gets its ";" as well, which lets the reader notice text cut off in the middle of a field.
    for (const auto& [key, value] : fields) text += key + "=" + percentEscape(value, ";=") + ";";
    return text;
}

bool deserializeSettings(const std::string& text, Settings& settings) {
    // Everything is collected in a separate object, so the caller's settings stay as they were
    // when the text is refused.
    Settings read;
    read.drives.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) return false;
        std::string field = text.substr(start, end - start);
        start = end + 1;
        std::size_t equals = field.find('=');
        if (equals == std::string::npos) return false;
        std::string key = field.substr(0, equals), value;
        if (!percentUnescape(field.substr(equals + 1), value)) return false;
        // home is handled here because applySetting does not know it: in a settings file it is an
        // unknown setting.
        if (key == "home") {
            read.home = value;
        } else if (!applySetting(key, value, "/", read).empty()) {
            return false;
        }
    }
    // home is the one required field, which also makes empty text a failure.
    if (read.home.empty()) return false;
    settings = read;
    return true;
}

// Letters without a directory are unmapped explicitly, so no mapping from an earlier call survives
// in the same Drives object.
void applySettings(const Settings& settings, Drives& drives) {
    for (char letter = 'A'; letter <= 'D'; ++letter) {
        auto found = settings.drives.find(letter);
        if (found != settings.drives.end())
            drives.map(letter, found->second);
        else
            drives.unmap(letter);
    }
    drives.setPrinter(settings.printerDevice, settings.printer);
}

// The fixed date is returned as it stands, so it must have been checked when it was set; otherwise
// the day follows the local time zone.
std::string todayMMDDYY(const Settings& settings) {
    if (settings.date) return *settings.date;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%y", &local);
    return text;
}

}  // namespace homefin
