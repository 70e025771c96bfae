// The terminal console in a real terminal: what the screen shows, which keys arrive, and that
// the shell gets its terminal back exactly, also after hand-overs and signals. Runs the test
// program console_probe in tmux.

#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/tmux_session.h"

namespace homefin::testing {
namespace {

const std::string kProbe = HOMEFIN_CONSOLE_PROBE;

// The look of a cell as the terminal was told: colours in the terminal's numbering (0 black,
// 1 red, ... 7 white, 8-15 bright), -1 for the default.
struct Style {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool reverse = false;
};

// The style in effect where `text` first appears in a capture with colour sequences. tmux
// carries the style over line ends, so the whole capture up to the text counts.
std::optional<Style> styleAt(const std::string& captured, const std::string& text) {
    std::size_t end = captured.find(text);
    if (end == std::string::npos) return std::nullopt;
    Style style;
    for (std::size_t at = captured.find("\x1b["); at < end; at = captured.find("\x1b[", at + 1)) {
        std::size_t final = captured.find_first_not_of("0123456789;", at + 2);
        if (final == std::string::npos || captured[final] != 'm') continue;
        std::vector<int> codes;
        std::stringstream parameters(captured.substr(at + 2, final - at - 2));
        for (std::string code; std::getline(parameters, code, ';');)
            codes.push_back(code.empty() ? 0 : std::stoi(code));
        if (codes.empty()) codes.push_back(0);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            int code = codes[i];
            if (code == 0) style = Style{};
            if (code == 1) style.bold = true;
            if (code == 22) style.bold = false;
            if (code == 7) style.reverse = true;
            if (code == 27) style.reverse = false;
            if (code >= 30 && code <= 37) style.foreground = code - 30;
            if (code == 39) style.foreground = -1;
            if (code >= 40 && code <= 47) style.background = code - 40;
            if (code == 49) style.background = -1;
            if (code >= 90 && code <= 97) style.foreground = code - 90 + 8;
            if (code >= 100 && code <= 107) style.background = code - 100 + 8;
            if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
                (code == 38 ? style.foreground : style.background) = codes[i + 2];
                i += 2;
            }
        }
    }
    return style;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

class TerminalConsoleE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        static int counter = 0;
        directory_ =
            std::filesystem::temp_directory_path() /
            ("homefin-console-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
    }

    // A shell line that notes the terminal settings before and after the probe and prints a
    // mark on the shell's own screen first; the session ends with the probe's exit status.
    // `environment`: assignments put before the probe's name, e.g. "NAME=value ".
    std::string probeInShell(const std::string& environment = "") const {
        std::string before = (directory_ / "before").string();
        std::string after = (directory_ / "after").string();
        return "stty -g > '" + before + "'; echo SHELL-MARK; " + environment + "'" + kProbe +
               "'; status=$?; " + "stty -g > '" + after + "'; exit $status";
    }
    std::string settings(const std::string& name) const {
        std::ifstream file(directory_ / name);
        std::string line;
        std::getline(file, line);
        return line;
    }
    void expectShellStateBack(TmuxSession& session) {
        EXPECT_FALSE(settings("before").empty());
        EXPECT_EQ(settings("after"), settings("before")) << "stty -g differs after the probe";
        std::string screen = joined(session.capture());
        EXPECT_NE(screen.find("SHELL-MARK"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("CONSOLE PROBE"), std::string::npos) << screen;
    }
    static pid_t probePid(TmuxSession& session) {
        for (const auto& line : session.capture())
            if (auto at = line.find("PID "); at != std::string::npos)
                return static_cast<pid_t>(std::stoi(line.substr(at + 4)));
        return 0;
    }
    // Hands over from the probe to a fresh copy of itself; every screen seen meanwhile is the
    // probe's, never the shell's.
    static void handOver(TmuxSession& session, int toGeneration) {
        std::string wanted = "GENERATION " + std::to_string(toGeneration);
        session.sendKeys({"h"});
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            std::string screen = joined(session.capture());
            ASSERT_EQ(screen.find("SHELL-MARK"), std::string::npos)
                << "the shell's screen showed during the hand-over:\n"
                << screen;
            if (screen.find(wanted) != std::string::npos) break;
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << screen;
        }
    }

    std::filesystem::path directory_;
};

TEST_F(TerminalConsoleE2e, DrawsCodePage437AsUnicodeInSixteenColours) {
    TmuxSession session(kProbe);
    ASSERT_TRUE(session.waitForText("READY"));
    auto lines = session.capture();
    const std::string line = "─";
    std::string top = "┌";
    std::string bottom = "└";
    for (int i = 0; i < 78; ++i) bottom += line;
    for (int i = 0; i < 64; ++i) top += line;
    EXPECT_EQ(lines[0], top + " CONSOLE PROBE");  // tmux drops the trailing blank
    EXPECT_EQ(lines[1].substr(0, 9), "│ READY");
    EXPECT_EQ(lines[2], bottom + "┘");
    EXPECT_NE(lines[5].find("ARROWS ↑↓→← BLOCK ▄ SHADE ░▒▓ FACE ☺"), std::string::npos) << lines[5];
    EXPECT_NE(lines[6].find("COLOUR"), std::string::npos) << lines[6];

    std::string colours = session.captureWithColours();
    struct Case {
        const char* text;
        int foreground;
        int background;
    };
    const Case cases[] = {
        {"┌", 11, 0},               // attribute 14: yellow on black
        {" CONSOLE PROBE", 15, 4},  // 31: bright white on blue
        {" ALERT ", 15, 1},         // 79: bright white on red
        {" REVERSE ", 0, 7},        // 112: black on light grey
        {" GREEN", 2, 0},           // 2: green on black
        {" READY", 7, 0},           // 7: light grey on black
    };
    for (const auto& c : cases) {
        auto style = styleAt(colours, c.text);
        ASSERT_TRUE(style.has_value()) << c.text;
        EXPECT_EQ(style->foreground, c.foreground) << c.text;
        EXPECT_EQ(style->background, c.background) << c.text;
        EXPECT_FALSE(style->bold) << c.text;
    }
}

TEST_F(TerminalConsoleE2e, EightColourTerminalShowsBrightColoursBold) {
    TmuxSession session(kProbe, {{"TERM", "screen"}});
    ASSERT_TRUE(session.waitForText("READY"));
    std::string colours = session.captureWithColours();
    struct Case {
        const char* text;
        int foreground;
        int background;
        bool bold;
    };
    const Case cases[] = {
        {"┌", 3, 0, true},
        {" CONSOLE PROBE", 7, 4, true},
        {" GREEN", 2, 0, false},
        {" REVERSE ", 0, 7, false},
    };
    for (const auto& c : cases) {
        auto style = styleAt(colours, c.text);
        ASSERT_TRUE(style.has_value()) << c.text;
        EXPECT_EQ(style->foreground, c.foreground) << c.text;
        EXPECT_EQ(style->background, c.background) << c.text;
        EXPECT_EQ(style->bold, c.bold) << c.text;
    }
}

TEST_F(TerminalConsoleE2e, TerminalWithoutColoursIsAMonochromeAdapter) {
    TmuxSession session(kProbe, {{"TERM", "vt100"}});
    ASSERT_TRUE(session.waitForText("READY"));
    EXPECT_TRUE(session.waitForText("MONOCHROME", std::chrono::seconds(1)));
    std::string colours = session.captureWithColours();
    struct Case {
        const char* text;
        bool reverse;
        bool bold;
    };
    const Case cases[] = {
        {" CONSOLE PROBE", true, true},  // background, bright foreground
        {" REVERSE ", true, false},
        {" GREEN", false, false},
        {"┌", false, true},
    };
    for (const auto& c : cases) {
        auto style = styleAt(colours, c.text);
        ASSERT_TRUE(style.has_value()) << c.text;
        EXPECT_EQ(style->reverse, c.reverse) << c.text;
        EXPECT_EQ(style->bold, c.bold) << c.text;
        EXPECT_EQ(style->foreground, -1) << c.text;
        EXPECT_EQ(style->background, -1) << c.text;
    }
}

TEST_F(TerminalConsoleE2e, DeliversTheSystemsKeyTexts) {
    TmuxSession session(kProbe);
    ASSERT_TRUE(session.waitForText("READY"));
    struct Case {
        std::string tmuxKey;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"F1", "{F1}"},       {"F2", "{F2}"},      {"F3", "{F3}"},       {"F4", "{F4}"},
        {"F5", "{F5}"},       {"F6", "{F6}"},      {"F7", "{F7}"},       {"F8", "{F8}"},
        {"F9", "{F9}"},       {"F10", "{F10}"},    {"M-1", "{F1}"},      {"M-5", "{F5}"},
        {"M-0", "{F10}"},     {"Up", "{Up}"},      {"Down", "{Down}"},   {"Left", "{Left}"},
        {"Right", "{Right}"}, {"PPage", "{PgUp}"}, {"NPage", "{PgDn}"},  {"Home", "{Home}"},
        {"IC", "{Ins}"},      {"DC", "{Del}"},     {"Enter", "{Enter}"}, {"Escape", "{Esc}"},
        {"BSpace", "{Bksp}"}, {"C-h", "{Bksp}"},   {"a", "a"},           {"Z", "Z"},
        {"F11", ""},  // no key of the system: nothing arrives, the next key shows it
        {"5", "5"},
    };
    int count = 0;
    for (const auto& c : cases) {
        session.sendKeys({c.tmuxKey});
        if (c.name.empty()) continue;
        std::string shown = "KEY " + std::to_string(++count) + ": " + c.name;
        EXPECT_TRUE(session.waitForText(shown, std::chrono::seconds(3)))
            << c.tmuxKey << " should show " << shown << "\n"
            << joined(session.capture());
    }
    // A character typed as Unicode arrives as its code-page-437 byte.
    session.sendText("é");
    EXPECT_TRUE(session.waitForText("KEY " + std::to_string(++count) + ": {#130}"));
}

TEST_F(TerminalConsoleE2e, NormalExitGivesTheShellItsTerminalBack) {
    TmuxSession session(probeInShell());
    ASSERT_TRUE(session.waitForText("READY"));
    session.sendKeys({"q"});
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(session.exitStatus(), 0);
    expectShellStateBack(session);
}

TEST_F(TerminalConsoleE2e, HandOverKeepsTheScreenAndTheLastExitRestores) {
    TmuxSession session(probeInShell());
    ASSERT_TRUE(session.waitForText("GENERATION 1"));
    auto first = session.capture();
    handOver(session, 2);
    auto second = session.capture();
    // The next program takes the screen over as it is: no stray characters anywhere.
    for (std::size_t row = 0; row < first.size(); ++row) {
        if (first[row].find("GENERATION") != std::string::npos) continue;
        EXPECT_EQ(second[row], first[row]) << "row " << row + 1;
    }
    session.sendKeys({"F3"});
    EXPECT_TRUE(session.waitForText("KEY 1: {F3}"));
    handOver(session, 3);
    session.sendKeys({"q"});
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(session.exitStatus(), 0);
    expectShellStateBack(session);
}

// A raw terminal state as another session would have left it in the environment: in the old
// form without a process number, and with the number of another process.
std::string staleShellTty(const std::string& prefix) {
    termios raw{};
    cfmakeraw(&raw);
    static const char digits[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&raw);
    std::string text = prefix;
    for (std::size_t i = 0; i < sizeof raw; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

const std::string kOwnCrashHandler = "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0 ";

TEST_F(TerminalConsoleE2e, SignalsGiveTheShellItsTerminalBack) {
    struct Case {
        const char* what;
        int handOvers;
        int signal;               // sent with kill(), or 0
        const char* key;          // typed, or nullptr
        std::string environment;  // before the probe's name
        int status;
    };
    const Case cases[] = {
        {"SIGTERM", 0, SIGTERM, nullptr, "", 128 + SIGTERM},
        {"SIGTERM after a hand-over", 1, SIGTERM, nullptr, "", 128 + SIGTERM},
        {"SIGINT", 0, SIGINT, nullptr, "", 128 + SIGINT},
        {"SIGHUP after two hand-overs", 2, SIGHUP, nullptr, "", 128 + SIGHUP},
        // The address sanitizer would take the crash for itself: the program's own handler
        // is what is tested.
        {"a crash (SIGSEGV)", 0, 0, "s", kOwnCrashHandler, 128 + SIGSEGV},
        {"a crash after a hand-over", 1, 0, "s", kOwnCrashHandler, 128 + SIGSEGV},
        {"a stale hand-over variable", 0, 0, "q", "HOMEFIN_SHELL_TTY=" + staleShellTty("") + " ",
         0},
        {"a hand-over variable of another process", 0, 0, "q",
         "HOMEFIN_SHELL_TTY=1:" + staleShellTty("") + " ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TmuxSession session(probeInShell(c.environment));
        ASSERT_TRUE(session.waitForText("READY"));
        for (int generation = 2; generation <= c.handOvers + 1; ++generation)
            handOver(session, generation);
        if (c.signal != 0) {
            pid_t pid = probePid(session);
            ASSERT_GT(pid, 0);
            ASSERT_EQ(kill(pid, c.signal), 0);
        }
        if (c.key != nullptr) session.sendKeys({c.key});
        ASSERT_TRUE(session.waitForExit());
        EXPECT_EQ(session.exitStatus(), c.status);
        expectShellStateBack(session);
    }
}

TEST_F(TerminalConsoleE2e, SmallTerminalAsksToBeEnlargedAndHoldsTheKeys) {
    TmuxSession session(kProbe);
    ASSERT_TRUE(session.waitForText("READY"));
    session.resize(70, 20);
    ASSERT_TRUE(session.waitForText("Please enlarge the terminal to 80 x 25 (it is now 70 x 20)"));
    session.sendKeys({"x"});  // not for the program while it cannot be seen
    session.resize(60, 24);
    ASSERT_TRUE(session.waitForText("Please enlarge the terminal to 80 x 25 (it is now 60 x 24)"));
    // Too narrow for the request on one line: it goes on over the next.
    session.resize(50, 10);
    ASSERT_TRUE(session.waitForText("50 x 10)"));
    auto request = session.capture();
    EXPECT_EQ(request[0], "Please enlarge the terminal to 80 x 25 (it is now");
    EXPECT_EQ(request[1], "50 x 10)");
    session.resize(80, 25);
    ASSERT_TRUE(session.waitForText("READY"));
    auto lines = session.capture();
    EXPECT_EQ(lines[0].substr(0, 3), "┌");
    EXPECT_NE(lines[24].find("q QUIT"), std::string::npos);
    session.sendKeys({"y"});
    EXPECT_TRUE(session.waitForText("KEY 1: y"));
}

}  // namespace
}  // namespace homefin::testing
