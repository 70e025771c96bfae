#pragma once
// Opening report files in a real spreadsheet program: gnumeric's converter ssconvert reads a
// worksheet or DIF file and writes its cells as CSV, which the tests compare with what the
// register holds. Only tests include this header.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/tmux_session.h"

namespace homefin::testing {

inline const char* kNoSpreadsheetProgram =
    "gnumeric's ssconvert is not installed (scripts/setup-machine installs the Debian package "
    "gnumeric)";

inline bool spreadsheetProgramInstalled() {
    int status = -1;
    runCommand("command -v ssconvert >/dev/null 2>&1", &status);
    return status == 0;
}

// The rows of a CSV text, each a list of fields (quotes removed; "" in a quoted field is one).
inline std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\n') {
            fields.push_back(field);
            rows.push_back(fields);
            fields.clear();
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    if (!field.empty() || !fields.empty()) {
        fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// The cells of a spreadsheet file as the spreadsheet program reads them; the program must not
// warn that the file is damaged.
inline std::vector<std::vector<std::string>> openInSpreadsheet(const std::filesystem::path& file) {
    const std::filesystem::path csv = file.string() + ".csv";
    int status = -1;
    const std::string warnings =
        runCommand("ssconvert --export-type=Gnumeric_stf:stf_csv '" + file.string() + "' '" +
                       csv.string() + "' 2>&1 >/dev/null",
                   &status);
    EXPECT_EQ(status, 0) << "ssconvert could not open " << file;
    EXPECT_EQ(warnings.find("Truncated record"), std::string::npos) << file << ": " << warnings;
    EXPECT_EQ(warnings.find("corrupt"), std::string::npos) << file << ": " << warnings;
    std::ifstream in(csv, std::ios::binary);
    return csvRows({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// The cells as the spreadsheet program shows them, each in the format its file gives it (the
// same reading, the displayed text instead of the stored value).
inline std::vector<std::vector<std::string>> openInSpreadsheetAsShown(
    const std::filesystem::path& file) {
    const std::filesystem::path csv = file.string() + ".shown.csv";
    int status = -1;
    runCommand("ssconvert --export-type=Gnumeric_stf:stf_assistant -O 'format=preserve "
               "separator=,' '" + file.string() + "' '" + csv.string() + "' >/dev/null 2>&1",
               &status);
    EXPECT_EQ(status, 0) << "ssconvert could not open " << file;
    std::ifstream in(csv, std::ios::binary);
    return csvRows({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

inline double cellNumber(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace homefin::testing
