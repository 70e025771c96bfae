#pragma once
// The machine settings: which directory each drive letter stands for, the program and data
// drives, the printer, colour or monochrome, sound, and a fixed date for tests. They come from
// one small text file (homefin.conf in the home directory) or, without one, from the defaults:
// drive A = HOME/A (program drive), drive B = HOME/B (data drive). HOME is HOMEFIN_HOME, or
// else the user's data directory ($XDG_DATA_HOME/homefin, ~/.local/share/homefin).
//
// The file holds one "key = value" per line; blank lines and lines starting with "#" are
// ignored. Keys: drive.A .. drive.D (a directory; relative to the file's directory), program_drive,
// data_drive (a letter A-D), printer_device (e.g. LPT1:), printer_file (pages appended to it),
// printer_command (a command that reads one job on its standard input, e.g. lp), display
// (colour | monochrome), sound (on | off), date (MM-DD-YY; HOMEFIN_DATE overrides it),
// type_ahead (discard | keep: whether a key wait throws away keys typed before it;
// HOMEFIN_TYPE_AHEAD overrides it).

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace homefin {

class Drives;

struct Settings {
    std::filesystem::path home;
    std::map<char, std::filesystem::path> drives;
    char programDrive = 'A';
    char dataDrive = 'B';
    std::string printerDevice = "LPT1:";
    PrinterTarget printer;
    bool monochrome = false;
    bool sound = true;
    bool keepTypeAhead = false;
    std::optional<std::string> date;  // MM-DD-YY
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults for a home directory.
Settings defaultSettings(const std::filesystem::path& home);

// Applies the lines of a settings file over `settings`. Returns an empty string, or the first
// problem as "line N: ..." (an unknown key, a bad value); `settings` is then unusable.
std::string parseSettingsFile(const std::string& text, const std::filesystem::path& baseDirectory,
                              Settings& settings);

// The home directory from the environment (HOMEFIN_HOME, XDG_DATA_HOME, HOME).
std::filesystem::path settingsHome();

// Loads the settings from the environment and the settings file. Returns "" or a problem,
// naming the file and the line.
std::string loadSettings(Settings& settings);

// The settings as one line of text for the next program, and back. Reading fails (false) on
// anything damaged.
std::string serializeSettings(const Settings& settings);
bool deserializeSettings(const std::string& text, Settings& settings);

// Maps the drives and the printer into a Drives object.
void applySettings(const Settings& settings, Drives& drives);

// Today as MM-DD-YY: the fixed date of the settings, or the system clock.
std::string todayMMDDYY(const Settings& settings);

}  // namespace homefin
