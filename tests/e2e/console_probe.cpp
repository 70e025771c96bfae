// A test-only program for the terminal console: draws a framed box in a few colours with some
// code-page-437 glyphs, says whether the display counts as monochrome, then shows the name of
// each key read until "q". "h" hands over to a fresh copy of itself, as the programs of the
// suite hand over to each other, so that the hand-over path can be tested; "s" crashes it with
// SIGSEGV. A request to end (SIGTERM, SIGHUP, SIGINT) ends it with 128 + the signal.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/signal_handling.h"
#include "platform/terminal_console.h"

namespace homefin {
namespace {

// A real invalid write, to an address that no page holds. The address is read at run time, so
// that the compiler cannot drop the write as undefined, and the sanitizers do not look at the
// function: what is tested is the program's own handler of the fault.
__attribute__((noinline, no_sanitize_undefined, no_sanitize_address)) void crash() {
    volatile std::uintptr_t unmapped = 16;
    *reinterpret_cast<volatile int*>(unmapped) = 1;
}

constexpr std::uint8_t kFrame = 14;  // yellow on black
constexpr std::uint8_t kTitle = 31;  // bright white on blue
constexpr std::uint8_t kNormal = 7;
constexpr int kKeyRow = 20;

void put(Console& console, int row, int column, const std::string& text, std::uint8_t attribute) {
    for (std::size_t i = 0; i < text.size() && Screen::contains(row, column + int(i)); ++i)
        console.screen().at(row, column + int(i)) = {static_cast<std::uint8_t>(text[i]), attribute};
}

void box(Console& console, int top, int left, int bottom, int right, std::uint8_t attribute) {
    int inner = right - left - 1;
    put(console, top, left, "\xDA" + std::string(inner, '\xC4') + "\xBF", attribute);
    for (int row = top + 1; row < bottom; ++row) {
        put(console, row, left, "\xB3", attribute);
        put(console, row, right, "\xB3", attribute);
    }
    put(console, bottom, left, "\xC0" + std::string(inner, '\xC4') + "\xD9", attribute);
}

void drawScreen(Console& console, int generation) {
    box(console, 1, 1, 3, 80, kFrame);
    put(console, 1, 66, " CONSOLE PROBE ", kTitle);
    put(console, 2, 3, "READY", kNormal);
    put(console, 2, 60, "GENERATION " + std::to_string(generation), kNormal);
    box(console, 5, 10, 9, 70, kFrame);
    put(console, 6, 12, "ARROWS \x18\x19\x1A\x1B BLOCK \xDC SHADE \xB0\xB1\xB2 FACE \x01", kNormal);
    put(console, 7, 12, console.monochromeAdapter() ? "MONOCHROME" : "COLOUR", kNormal);
    put(console, 8, 12, "PID " + std::to_string(getpid()), kNormal);
    put(console, 12, 3, " ALERT ", 79);      // bright white on red
    put(console, 12, 12, " REVERSE ", 112);  // black on light grey
    put(console, 12, 23, " GREEN ", 2);
    put(console, 25, 1, std::string(80, ' '), kTitle);
    put(console, 25, 3, "q QUIT  h HAND OVER", kTitle);
    console.cursor() = {kKeyRow, 3, true, 6, 7};
}

int run(int generation, const char* self) {
    TerminalConsole console(TerminalOptions{.sound = false});
    drawScreen(console, generation);
    int count = 0;
    for (;;) {
        std::string key = console.readKey();
        if (key == "q") return 0;
        if (key == key::Terminate) return 128 + terminationRequested();
        if (key == "s") crash();  // the terminal must come back all the same
        if (key == "h") {
            std::string next = std::to_string(generation + 1);
            console.prepareHandOver();
            execl(self, self, "--generation", next.c_str(), static_cast<char*>(nullptr));
            put(console, kKeyRow - 1, 3, "HAND-OVER FAILED", kNormal);
            continue;
        }
        std::string line = "KEY " + std::to_string(++count) + ": " + keyName(key);
        line.resize(60, ' ');
        put(console, kKeyRow, 3, line, kNormal);
    }
}

}  // namespace
}  // namespace homefin

int main(int argc, char** argv) {
    int generation = 1;
    if (argc == 3 && std::strcmp(argv[1], "--generation") == 0) generation = std::atoi(argv[2]);
    try {
        return homefin::run(generation, "/proc/self/exe");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "console_probe: %s\n", failure.what());
        return 1;
    }
}
