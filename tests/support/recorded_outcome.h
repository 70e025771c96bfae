#pragma once
// Tests held to a recorded outcome: a fixed sequence of choices builds varied, damaged input the
// same way on every machine, and what the code makes of it is compared line by line with a file
// recorded from the code before a rewrite. On a difference the outcome seen is written beside
// the build (<name>_actual.txt for <name>_expected.txt), for comparing with the recorded one.
// With HOMEFIN_RECORD_OUTCOMES=1 (scripts/record-outcomes) the outcome seen is written over the
// recorded file instead, so that the difference can be reviewed in git before it is committed.
// A test held to a recorded outcome has "GivesTheRecorded" (or "Give...") in its name.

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

// `recorded` is relative to the source tree.
inline void expectRecordedOutcome(const std::string& actual, const std::string& recorded) {
    const std::filesystem::path file = std::filesystem::path(HOMEFIN_SOURCE_DIR) / recorded;
    if (const char* again = std::getenv("HOMEFIN_RECORD_OUTCOMES"); again && *again == '1') {
        std::ofstream out(file, std::ios::binary);
        out << actual;
        ASSERT_TRUE(out.flush()) << file << " could not be written";
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " not found";
    const std::string expected{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (actual == expected) return;
    std::string name = file.stem().string();
    if (const std::size_t at = name.rfind("_expected"); at != std::string::npos)
        name.replace(at, 9, "_actual");
    const std::filesystem::path seen = std::filesystem::path(HOMEFIN_BINARY_DIR) / (name + ".txt");
    std::ofstream(seen, std::ios::binary) << actual;
    const std::vector<std::string> want = linesOf(expected), have = linesOf(actual);
    for (std::size_t line = 0; line < std::min(want.size(), have.size()); ++line)
        ASSERT_EQ(have[line], want[line]) << "line " << line + 1 << "; all of it: " << seen;
    ADD_FAILURE() << "the outcome has " << have.size() << " lines, the recorded one " << want.size()
                  << "; all of it: " << seen;
}

}  // namespace homefin::testing
