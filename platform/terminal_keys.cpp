#include "platform/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace homefin {
namespace {

constexpr std::uint32_t kEsc = 27;

bool isCharacter(const KeyEvent& event, std::uint32_t code) {
    return event.kind == KeyEvent::Kind::Character && event.code == code;
}

std::string characterKey(std::uint32_t character) {
    switch (character) {
        case '\r':
        case '\n':
            return key::Enter;
        case 8:
        case 127:
            return key::Backspace;
        case kEsc:
            return key::Esc;
        default:
            break;
    }
    // Other control characters (Tab, Ctrl combinations) are no keys of the system.
    if (character < 32) return {};
    auto byte = unicodeToCp437(static_cast<char32_t>(character));
    if (!byte || *byte < 32 || *byte == 127) return {};
    // Bytes 224-233 are the function keys' texts: a Greek letter typed must not act as F1.
    if (*byte >= 224 && *byte <= 233) return {};
    return std::string(1, static_cast<char>(*byte));
}

std::string keyCodeKey(std::uint32_t code) {
    for (int n = 1; n <= 10; ++n)
        if (code == static_cast<std::uint32_t>(KEY_F(n))) return key::function(n);
    switch (code) {
        case KEY_ENTER:
            return key::Enter;
        case KEY_BACKSPACE:
            return key::Backspace;
        case KEY_UP:
            return key::Up;
        case KEY_DOWN:
            return key::Down;
        case KEY_LEFT:
            return key::Left;
        case KEY_RIGHT:
            return key::Right;
        case KEY_HOME:
        case KEY_A1:  // keypad 7 on terminals that report the keypad
            return key::Home;
        case KEY_IC:
            return key::Ins;
        case KEY_DC:
            return key::Del;
        case KEY_PPAGE:
        case KEY_A3:  // keypad 9
            return key::PgUp;
        case KEY_NPAGE:
        case KEY_C3:  // keypad 3
            return key::PgDn;
        default:
            return {};
    }
}

}  // namespace

std::string keyTextOf(const KeyEvent& event) {
    return event.kind == KeyEvent::Kind::Character ? characterKey(event.code)
                                                   : keyCodeKey(event.code);
}

std::vector<std::string> KeyDecoder::feed(const std::optional<KeyEvent>& event) {
    std::vector<std::string> keys;
    switch (stage_) {
        case Stage::Idle:
            break;
        case Stage::AfterEsc:
            if (!event) {
                stage_ = Stage::Idle;
                return {key::Esc};
            }
            if (isCharacter(*event, kEsc)) return {key::Esc};  // Esc pressed twice, quickly
            stage_ = Stage::Idle;
            if (event->kind == KeyEvent::Kind::Character) {
                if (event->code >= '1' && event->code <= '9')
                    return {key::function(static_cast<int>(event->code - '0'))};
                if (event->code == '0') return {key::F10};
                if (event->code == '[') stage_ = Stage::InControlSequence;
                if (event->code == 'O') stage_ = Stage::AfterSingleShift;
            }
            return {};  // some other Alt combination
        case Stage::InControlSequence:
            if (!event) {
                stage_ = Stage::Idle;
                return {};
            }
            if (event->kind == KeyEvent::Kind::Character && event->code >= 0x20 &&
                event->code <= 0x7E) {
                // Parameter and intermediate bytes go on; a final byte ends the sequence.
                if (event->code >= 0x40) stage_ = Stage::Idle;
                return {};
            }
            stage_ = Stage::Idle;  // not a sequence after all: the event is a key of its own
            break;
        case Stage::AfterSingleShift:
            stage_ = Stage::Idle;
            return {};
    }
    if (!event) return keys;
    if (isCharacter(*event, kEsc)) {
        stage_ = Stage::AfterEsc;
        return keys;
    }
    if (auto text = keyTextOf(*event); !text.empty()) keys.push_back(std::move(text));
    return keys;
}

}  // namespace homefin
