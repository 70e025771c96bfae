#include "platform/terminal_console.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/enlarge_request.h"
#include "platform/keys.h"
#include "platform/signal_handling.h"
#include "platform/terminal_gone.h"
#include "platform/terminal_input.h"
#include "platform/terminal_keys.h"

namespace homefin {
namespace {

// While it waits for a key, the console looks this often whether the window changed its size.
constexpr int kSizeCheckMs = 200;

// Bracketed paste: the terminal marks pasted text, so that it reaches the program as typed
// keys that the throwing away of type-ahead keeps.
constexpr const char* kPasteMarksOn = "\x1b[?2004h";
constexpr const char* kPasteMarksOff = "\x1b[?2004l";

// Writes a mode sequence straight to the terminal: it must not wait in a buffer.
void writeToTerminal(const char* sequence) {
    std::size_t length = std::strlen(sequence);
    while (length > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, sequence, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        sequence += written;
        length -= static_cast<std::size_t>(written);
    }
}

// The shell's state as the next program finds it: the process number first, for the next
// program runs in the same process. A value left in the environment by an earlier session (a
// program the loader started, a shell started from there) carries another number and is not
// trusted: that terminal state is not the one of the shell the user sits at.
std::string encodeTty(const termios& tty) {
    static const char digits[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&tty);
    std::string text = std::to_string(getpid()) + ":";
    for (std::size_t i = 0; i < sizeof tty; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::optional<termios> decodeTty(const char* passed) {
    if (passed == nullptr) return std::nullopt;
    const std::string ownPrefix = std::to_string(getpid()) + ":";
    if (std::strncmp(passed, ownPrefix.c_str(), ownPrefix.size()) != 0) return std::nullopt;
    const char* text = passed + ownPrefix.size();
    if (std::strlen(text) != 2 * sizeof(termios)) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    termios tty{};
    auto* bytes = reinterpret_cast<unsigned char*>(&tty);
    for (std::size_t i = 0; i < sizeof tty; ++i) {
        int high = nibble(text[2 * i]);
        int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return tty;
}

// A terminfo string without its padding marks ("$<5>"), which only the curses output
// routines understand; empty when the terminal lacks it.
std::string withoutPadding(const char* value) {
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string text;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = std::strchr(p, '>');
            if (close != nullptr) {
                p = close;
                continue;
            }
        }
        text += *p;
    }
    return text;
}

std::string capability(const char* name) {
    return withoutPadding(tigetstr(name));
}

// What the handler writes: cancel a half-sent escape sequence, pasted text unmarked again,
// plain attributes and colours, a visible cursor, the keypad back in normal mode, the cursor to
// the bottom line, and the shell's screen back.
std::string restoreSequence(int rows) {
    std::string sequence = "\x18";
    sequence += kPasteMarksOff;
    sequence += capability("sgr0");
    sequence += capability("op");
    sequence += capability("cnorm");
    sequence += capability("rmkx");
    std::string move = capability("cup");
    if (!move.empty()) sequence += withoutPadding(tiparm(move.c_str(), rows - 1, 0));
    sequence += capability("rmcup");
    return sequence;
}

// The sequences the terminal's description gives for the keys of the system.
std::vector<KeySequence> terminalKeySequences() {
    const std::pair<const char*, const std::string*> names[] = {
        {"kcuu1", &key::Up},   {"kcud1", &key::Down}, {"kcub1", &key::Left}, {"kcuf1", &key::Right},
        {"khome", &key::Home}, {"ka1", &key::Home},   {"kich1", &key::Ins},  {"kdch1", &key::Del},
        {"kpp", &key::PgUp},   {"ka3", &key::PgUp},   {"knp", &key::PgDn},   {"kc3", &key::PgDn},
        {"kent", &key::Enter}, {"kf1", &key::F1},     {"kf2", &key::F2},     {"kf3", &key::F3},
        {"kf4", &key::F4},     {"kf5", &key::F5},     {"kf6", &key::F6},     {"kf7", &key::F7},
        {"kf8", &key::F8},     {"kf9", &key::F9},     {"kf10", &key::F10},
    };
    std::vector<KeySequence> sequences;
    for (const auto& [name, keyText] : names)
        if (std::string bytes = capability(name); !bytes.empty())
            sequences.push_back({std::move(bytes), *keyText});
    return sequences;
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The PC's colour order (blue before red) in ncurses' numbering.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

enum class Colours { None, Eight, Sixteen };

}  // namespace

struct TerminalConsole::State {
    TerminalOptions options;
    const Screen* screen = nullptr;
    const CursorState* cursor = nullptr;

    int ttyFd = STDIN_FILENO;
    termios shellTty{};
    bool handedOver = false;  // started by a hand-over: the shell's state came in the environment
    SCREEN* terminal = nullptr;

    Colours colours = Colours::None;
    bool pairForBlackOnBlack = true;  // false on 8-colour terminals with only 64 pairs

    Screen presented;
    bool presentedValid = false;
    int cursorVisibility = -1;  // as last given to curs_set; -1 not yet

    bool tooSmall = false;
    bool requestShown = false;

    KeyDecoder decoder;
    std::deque<DecodedKey> keys;
    int rows = 0, columns = 0;  // the window's size as last seen

    bool handOverPending = false;
    sigset_t maskBeforeHandOver{};

    void setUpColours();
    void updateRestoreSequence();
    void look(const Cell& cell, cchar_t& shown) const;
    void draw();
    void showEnlargeRequest();
    void handleResize();
    bool sizeChanged();
    bool pump(int waitMs);
    void readTypedAhead();
    void resumeAfterFailedHandOver();
};

void TerminalConsole::State::setUpColours() {
    if (options.forceMonochrome || !has_colors() || start_color() != OK) return;
    if (COLORS >= 16 && COLOR_PAIRS >= 129) {
        colours = Colours::Sixteen;
        for (int background = 0; background < 8; ++background)
            for (int foreground = 0; foreground < 16; ++foreground)
                init_pair(static_cast<short>(1 + background * 16 + foreground),
                          static_cast<short>(kCursesColour[foreground & 7] + (foreground & 8)),
                          kCursesColour[background]);
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
        // Pair 0 cannot be set, so with exactly 64 pairs black on black has none of its own.
        colours = Colours::Eight;
        pairForBlackOnBlack = COLOR_PAIRS >= 65;
        int offset = pairForBlackOnBlack ? 1 : 0;
        for (int background = 0; background < 8; ++background)
            for (int foreground = 0; foreground < 8; ++foreground) {
                int pair = offset + background * 8 + foreground;
                if (pair == 0) continue;
                init_pair(static_cast<short>(pair), kCursesColour[foreground],
                          kCursesColour[background]);
            }
    }
}

void TerminalConsole::State::updateRestoreSequence() {
    setTerminalRestoreSequence(restoreSequence(getmaxy(stdscr)));
}

void TerminalConsole::State::look(const Cell& cell, cchar_t& shown) const {
    int foreground = cell.attribute & 15;
    int background = (cell.attribute >> 4) & 7;  // the top bit is blink on the PC: not shown
    wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.character)), L'\0'};
    attr_t attributes = A_NORMAL;
    short pair = 0;
    switch (colours) {
        case Colours::None:
            if (background != 0) attributes |= A_REVERSE;
            if (foreground >= 8) attributes |= A_BOLD;
            break;
        case Colours::Sixteen:
            pair = static_cast<short>(1 + background * 16 + foreground);
            break;
        case Colours::Eight:
            if (foreground >= 8) attributes |= A_BOLD;
            if (!pairForBlackOnBlack && background == 0 && (foreground & 7) == 0) {
                // Black on black: dark grey becomes light grey; black text stays invisible.
                pair = 7;
                attributes = A_NORMAL;
                if (foreground == 0) glyph[0] = L' ';
            } else {
                pair = static_cast<short>((pairForBlackOnBlack ? 1 : 0) + background * 8 +
                                          (foreground & 7));
            }
            break;
    }
    setcchar(&shown, glyph, attributes, pair, nullptr);
}

void TerminalConsole::State::draw() {
    if (tooSmall) {
        if (!requestShown) showEnlargeRequest();
        return;
    }
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& cell = screen->at(row, column);
            if (presentedValid && cell == presented.at(row, column)) continue;
            cchar_t shown;
            look(cell, shown);
            mvwadd_wchnstr(stdscr, row - 1, column - 1, &shown, 1);
        }
    presented = *screen;
    presentedValid = true;

    bool visible = cursor->visible && Screen::contains(cursor->row, cursor->column);
    // A cursor of three or more scan lines is the tall block of insert mode.
    int visibility = !visible ? 0 : (cursor->endLine - cursor->startLine >= 3 ? 2 : 1);
    if (visibility != cursorVisibility) {
        if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
        cursorVisibility = visibility;
    }
    if (Screen::contains(cursor->row, cursor->column))
        wmove(stdscr, cursor->row - 1, cursor->column - 1);
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalConsole::State::showEnlargeRequest() {
    wattrset(stdscr, A_NORMAL);
    werase(stdscr);
    int row = 0;
    for (const std::string& line : enlargeRequestLines(getmaxx(stdscr), getmaxy(stdscr)))
        mvwaddstr(stdscr, row++, 0, line.c_str());
    curs_set(0);
    cursorVisibility = 0;
    wnoutrefresh(stdscr);
    doupdate();
    requestShown = true;
    presentedValid = false;
}

void TerminalConsole::State::handleResize() {
    tooSmall = getmaxy(stdscr) < kScreenRows || getmaxx(stdscr) < kScreenColumns;
    updateRestoreSequence();
    if (tooSmall) {
        showEnlargeRequest();
        return;
    }
    requestShown = false;
    werase(stdscr);
    clearok(curscr, TRUE);
    presentedValid = false;
    draw();
}

bool TerminalConsole::State::sizeChanged() {
    winsize size{};
    if (ioctl(ttyFd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
    if (size.ws_row == rows && size.ws_col == columns) return false;
    rows = size.ws_row;
    columns = size.ws_col;
    resizeterm(rows, columns);
    return true;
}

// Waits up to waitMs (-1: without end) for keys; true when keys arrived or the screen was
// redrawn for a new size. A half-read key waits only for the decoder's delay.
bool TerminalConsole::State::pump(int waitMs) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Asked to end (a signal interrupted the wait): the key wait hands out the terminate key.
        if (terminationRequested() != 0) return false;
        if (sizeChanged()) {
            handleResize();
            return true;
        }
        const int delay = decoder.delayMs();
        const int limit = delay >= 0 ? delay : waitMs;
        int left = -1;
        if (limit >= 0) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            left = std::max(0, limit - static_cast<int>(waited.count()));
        }
        TerminalRead read =
            readTerminal(ttyFd, left < 0 ? kSizeCheckMs : std::min(left, kSizeCheckMs));
        if (read.kind == TerminalRead::Kind::HungUp) {
            // Only a terminal that says so itself is gone (the window was closed); it ends the
            // program the way SIGHUP does.
            if (terminalGone(ttyFd)) {
                requestTermination(SIGHUP);
                return false;
            }
            napms(10);  // some other trouble with the read: do not spin
        }
        if (read.kind == TerminalRead::Kind::Bytes) {
            if (tooSmall) {  // keys typed while the request to enlarge shows are not the program's
                decoder.reset();
                return true;
            }
            for (DecodedKey& key : decoder.feed(read.bytes, read.origin))
                keys.push_back(std::move(key));
            return true;
        }
        if (left == 0) {
            if (delay < 0) return false;
            for (DecodedKey& key : decoder.timeout()) keys.push_back(std::move(key));
            return true;
        }
    }
}

// Decodes what the terminal has sent so far, without waiting.
void TerminalConsole::State::readTypedAhead() {
    for (;;) {
        TerminalRead read = readTerminal(ttyFd, 0);
        if (read.kind != TerminalRead::Kind::Bytes) return;
        for (DecodedKey& key : decoder.feed(read.bytes, read.origin))
            keys.push_back(std::move(key));
    }
}

void TerminalConsole::State::resumeAfterFailedHandOver() {
    if (!handOverPending) return;
    handOverPending = false;
    sigprocmask(SIG_SETMASK, &maskBeforeHandOver, nullptr);
}

TerminalConsole::TerminalConsole(const TerminalOptions& options)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.options = options;
    s.screen = &screen_;
    s.cursor = &cursor_;
    if (terminalRestoreActive()) throw std::logic_error("a terminal console is already open");
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("this program needs a terminal");

    // After a hand-over the terminal is still in the previous program's mode: the state to
    // give back at the end is the one that program passed on.
    if (auto passed = decodeTty(std::getenv(kShellTtyVariable))) {
        s.shellTty = *passed;
        s.handedOver = true;
    } else if (tcgetattr(s.ttyFd, &s.shellTty) != 0) {
        throw std::runtime_error("cannot read the terminal settings");
    }

    sigset_t termination = terminationSignalSet();
    sigset_t previousMask;
    sigprocmask(SIG_BLOCK, &termination, &previousMask);
    // The previous program blocked them across the hand-over; a signal sent meanwhile is
    // delivered once the restore path stands.
    if (s.handedOver)
        for (int signal : kTerminationSignals) sigdelset(&previousMask, signal);
    // Installed before ncurses starts, which then leaves these signals to us.
    installSignalHandlers();

    // Only the character type: the number formats of the programs stay those of "C".
    std::setlocale(LC_CTYPE, "");
    if (!localeIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
    use_tioctl(TRUE);  // the window size from the terminal, not from stale LINES/COLUMNS
    s.terminal = newterm(nullptr, stdout, stdin);
    if (s.terminal != nullptr && capability("cup").empty()) {
        // A terminal that cannot place the cursor (TERM=dumb, a printing terminal) cannot
        // show the screen: it is refused like an unknown one.
        endwin();
        delscreen(s.terminal);
        s.terminal = nullptr;
    }
    if (s.terminal == nullptr) {
        tcsetattr(s.ttyFd, TCSADRAIN, &s.shellTty);
        sigprocmask(SIG_SETMASK, &previousMask, nullptr);
        const char* type = std::getenv("TERM");
        throw std::runtime_error(std::string("cannot use the terminal type ") +
                                 (type != nullptr ? type : "(TERM is not set)"));
    }
    set_term(s.terminal);
    // Raw: Ctrl-C and Ctrl-Z are no ways out of a program that may hold unwritten records.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // The console reads the terminal itself, a whole read at a time, so that it can tell keys
    // sent together from keys typed one after the other; ncurses only draws. Every refresh is
    // drawn to the end, also while keys wait to be read.
    typeahead(-1);
    s.decoder = KeyDecoder(terminalKeySequences());
    writeToTerminal(kPasteMarksOn);
    s.setUpColours();
    s.rows = getmaxy(stdscr);
    s.columns = getmaxx(stdscr);
    s.tooSmall = s.rows < kScreenRows || s.columns < kScreenColumns;

    s.updateRestoreSequence();
    setTerminalRestore(s.ttyFd, STDOUT_FILENO, s.shellTty);
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

TerminalConsole::~TerminalConsole() {
    State& s = *state_;
    {
        clearTerminalRestore();
        // After a hand-over this ncurses does not know how the previous program left the cursor
        // and the keypad, so both are set back explicitly.
        curs_set(1);
        keypad(stdscr, FALSE);
        writeToTerminal(kPasteMarksOff);
        endwin();
        tcsetattr(s.ttyFd, TCSADRAIN, &s.shellTty);
        delscreen(s.terminal);
    }
    s.resumeAfterFailedHandOver();
}

void TerminalConsole::refresh() {
    state_->resumeAfterFailedHandOver();
    state_->draw();
}

std::string TerminalConsole::readKey() {
    refresh();
    State& s = *state_;
    for (;;) {
        // A request to end comes before any key typed ahead.
        if (terminationRequested() != 0) return key::Terminate;
        if (!s.keys.empty()) break;
        s.pump(-1);
    }
    std::string key = std::move(s.keys.front().text);
    s.keys.pop_front();
    return key;
}

bool TerminalConsole::keyWaiting() {
    State& s = *state_;
    s.resumeAfterFailedHandOver();
    while (s.keys.empty() && s.pump(0)) {
    }
    return !s.keys.empty();
}

void TerminalConsole::discardTypeAhead() {
    State& s = *state_;
    s.resumeAfterFailedHandOver();
    if (s.options.keepTypeAhead) return;
    // What has arrived is read first, so that pasted text among it is kept.
    s.readTypedAhead();
    std::erase_if(s.keys, [](const DecodedKey& key) { return !key.keptThroughDiscard(); });
    s.decoder.reset();
}

void TerminalConsole::tone(int, double) {
    state_->resumeAfterFailedHandOver();
    // A terminal has one sound: its bell.
    if (state_->options.sound) beep();
}

void TerminalConsole::pause(int milliseconds) {
    refresh();  // an animation step must be seen before the pause
    if (milliseconds > 0) napms(milliseconds);
}

bool TerminalConsole::monochromeAdapter() const {
    return state_->colours == Colours::None;
}

void TerminalConsole::prepareHandOver() {
    refresh();
    State& s = *state_;
    if (!s.handOverPending) {
        // Blocked across the replacement (the mask survives it) until the next program can
        // restore the terminal; a signal sent meanwhile waits for that.
        sigset_t termination = terminationSignalSet();
        sigprocmask(SIG_BLOCK, &termination, &s.maskBeforeHandOver);
        s.handOverPending = true;
    }
    std::fflush(stdout);
    tcdrain(STDOUT_FILENO);
    setenv(kShellTtyVariable, encodeTty(s.shellTty).c_str(), 1);
}

}  // namespace homefin
