#pragma once
// Tests held to a recorded outcome: a fixed sequence of choices builds varied, damaged input the
// same way on every machine, and what the code makes of it is compared line by line with a file
// recorded from the code before a rewrite. On a difference the outcome seen is written beside
// the build (<name>_actual.txt for <name>_expected.txt), for comparing with the recorded one.
// With HOMEFIN_RECORD_OUTCOMES=1 (scripts/record-outcomes) the outcome seen is written over the
// recorded file instead, so that the difference can be reviewed in git before it is committed.
// A test held to a recorded outcome has "GivesTheRecorded" (or "Give...") in its name. A file
// a reader needs byte for byte is held to its recorded bytes the same way (expectRecordedBytes),
// beside a decoded text of it that a reviewer reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace homefin::testing {

struct FixedChoices {
    std::uint32_t state;
    explicit FixedChoices(std::uint32_t seed) : state(seed) {}
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    std::size_t below(std::size_t count) { return next() % count; }
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    template <typename T, std::size_t N>
    const T& among(const T (&items)[N]) {
        return items[below(N)];
    }
    bool percent(int chance) { return static_cast<int>(below(std::size_t{100})) < chance; }
};

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

namespace recorded {
inline bool recordingAgain() {
    const char* again = std::getenv("HOMEFIN_RECORD_OUTCOMES");
    return again && *again == '1';
}
inline std::filesystem::path sourceFile(const std::string& recorded) {
    return std::filesystem::path(HOMEFIN_SOURCE_DIR) / recorded;
}
inline std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Where the outcome seen goes on a difference: beside the build, "_expected" turned "_actual"
// (report_amounts.wks: report_amounts_actual.wks).
inline std::filesystem::path seenFile(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    if (const std::size_t at = name.rfind("_expected"); at != std::string::npos)
        name.replace(at, 9, "_actual");
    else
        name += "_actual";
    return std::filesystem::path(HOMEFIN_BINARY_DIR) / (name + file.extension().string());
}
// False when the outcome is the recorded one, or was recorded again: then there is nothing to
// compare. Otherwise `expected` holds the recorded outcome and `seen` the file the one seen was
// written to.
inline bool differs(const std::string& actual, const std::filesystem::path& file,
                    std::string& expected, std::filesystem::path& seen) {
    if (recordingAgain()) {
        std::ofstream out(file, std::ios::binary);
        out << actual;
        EXPECT_TRUE(out.flush()) << file << " could not be written";
        return false;
    }
    if (!std::filesystem::exists(file)) {
        ADD_FAILURE() << file << " not found";
        return false;
    }
    expected = contentsOf(file);
    if (actual == expected) return false;
    seen = seenFile(file);
    std::ofstream(seen, std::ios::binary) << actual;
    return true;
}
}  // namespace recorded

// `recorded` is relative to the source tree.
inline void expectRecordedOutcome(const std::string& actual, const std::string& recorded) {
    const std::filesystem::path file = recorded::sourceFile(recorded);
    std::string expected;
    std::filesystem::path seen;
    if (!recorded::differs(actual, file, expected, seen)) return;
    const std::vector<std::string> want = linesOf(expected), have = linesOf(actual);
    for (std::size_t line = 0; line < std::min(want.size(), have.size()); ++line)
        ASSERT_EQ(have[line], want[line]) << "line " << line + 1 << "; all of it: " << seen;
    ADD_FAILURE() << "the outcome has " << have.size() << " lines, the recorded one " << want.size()
                  << "; all of it: " << seen;
}

// The same for a file a reader needs byte for byte (a worksheet): the bytes are compared, and a
// difference names the first byte that differs. Its decoded text is what a reviewer reads.
inline void expectRecordedBytes(const std::string& actual, const std::string& recorded) {
    const std::filesystem::path file = recorded::sourceFile(recorded);
    std::string expected;
    std::filesystem::path seen;
    if (!recorded::differs(actual, file, expected, seen)) return;
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    ADD_FAILURE() << file << ": " << actual.size() << " bytes where " << expected.size()
                  << " were recorded, the first difference at byte " << at
                  << "; all of it: " << seen;
}

}  // namespace homefin::testing
