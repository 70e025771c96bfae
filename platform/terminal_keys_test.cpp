#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

#include "platform/key_script.h"
#include "platform/keys.h"

namespace homefin {
namespace {

KeyEvent ch(std::uint32_t c) {
    return {KeyEvent::Kind::Character, c};
}
KeyEvent code(int c) {
    return {KeyEvent::Kind::KeyCode, static_cast<std::uint32_t>(c)};
}

// Names the keys so that a failure reads "{Esc} {F1}" rather than raw bytes.
std::string names(const std::vector<std::string>& keys) {
    std::string all;
    for (const auto& k : keys) all += (all.empty() ? "" : " ") + keyName(k);
    return all;
}

TEST(TerminalKeys, SingleEvents) {
    struct Case {
        KeyEvent event;
        std::string keyText;
    };
    const Case cases[] = {
        {code(KEY_F(1)), key::F1},
        {code(KEY_F(5)), key::F5},
        {code(KEY_F(10)), key::F10},
        {code(KEY_F(11)), ""},  // no such key on the system's keyboard
        {code(KEY_F(13)), ""},  // shifted F1
        {ch('\r'), key::Enter},
        {ch('\n'), key::Enter},
        {code(KEY_ENTER), key::Enter},
        {ch(8), key::Backspace},
        {ch(127), key::Backspace},
        {code(KEY_BACKSPACE), key::Backspace},
        {code(KEY_UP), key::Up},
        {code(KEY_DOWN), key::Down},
        {code(KEY_LEFT), key::Left},
        {code(KEY_RIGHT), key::Right},
        {code(KEY_HOME), key::Home},
        {code(KEY_A1), key::Home},
        {code(KEY_IC), key::Ins},
        {code(KEY_DC), key::Del},
        {code(KEY_PPAGE), key::PgUp},
        {code(KEY_A3), key::PgUp},
        {code(KEY_NPAGE), key::PgDn},
        {code(KEY_C3), key::PgDn},
        {code(KEY_END), ""},
        {code(KEY_MOUSE), ""},
        {ch('a'), "a"},
        {ch('Y'), "Y"},
        {ch(' '), " "},
        {ch('~'), "~"},
        {ch(U'\u00E9'), "\x82"},  // e acute, byte 130
        {ch(U'\u00A3'), "\x9C"},  // pound sign
        {ch(U'\u00BD'), "\xAB"},  // one half
        {ch(U'\u03B1'), ""},      // alpha is byte 224, the text of F1
        {ch(U'\u03B5'), "\xEE"},  // epsilon, byte 238, just past the function keys
        {ch(U'\u20AC'), ""},      // euro sign: not in the code page
        {ch(U'\u263A'), ""},      // a glyph of a control byte
        {ch('\t'), ""},
        {ch(3), ""},  // Ctrl-C
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyName(keyTextOf(c.event)), keyName(c.keyText))
            << (c.event.kind == KeyEvent::Kind::Character ? "character " : "key code ")
            << c.event.code;
    }
}

TEST(TerminalKeys, EscSequences) {
    const std::optional<KeyEvent> none;  // nothing arrived within the Esc delay
    struct Case {
        const char* what;
        std::vector<std::optional<KeyEvent>> events;
        std::string keys;
    };
    const Case cases[] = {
        {"Esc alone", {ch(27), none}, "{Esc}"},
        {"Alt-1 is F1", {ch(27), ch('1')}, "{F1}"},
        {"Alt-9 is F9", {ch(27), ch('9')}, "{F9}"},
        {"Alt-0 is F10", {ch(27), ch('0')}, "{F10}"},
        {"Esc, then a digit typed later", {ch(27), none, ch('1')}, "{Esc} 1"},
        {"Esc twice quickly", {ch(27), ch(27), none}, "{Esc} {Esc}"},
        {"Esc twice, then Alt-2", {ch(27), ch(27), ch('2')}, "{Esc} {F2}"},
        {"another Alt key gives nothing", {ch(27), ch('x'), ch('y')}, "y"},
        {"Alt with a key code gives nothing", {ch(27), code(KEY_UP), ch('a')}, "a"},
        {"unknown sequence (F11 on a vt100)",
         {ch(27), ch('['), ch('2'), ch('3'), ch('~'), ch('a')},
         "a"},
        {"unknown sequence with parameters",
         {ch(27), ch('['), ch('1'), ch(';'), ch('5'), ch('P'), code(KEY_F(2))},
         "{F2}"},
        {"unknown single-shift sequence", {ch(27), ch('O'), ch('x'), ch('b')}, "b"},
        {"broken-off sequence", {ch(27), ch('['), none, ch('c')}, "c"},
        {"key code inside a sequence stands alone", {ch(27), ch('['), code(KEY_DOWN)}, "{Down}"},
        {"Esc inside a sequence starts a new one", {ch(27), ch('['), ch(27), none}, "{Esc}"},
        {"plain keys pass", {ch('a'), code(KEY_F(3)), ch('\r')}, "a {F3} {Enter}"},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder;
        std::vector<std::string> keys;
        for (const auto& event : c.events) {
            for (auto& k : decoder.feed(event)) keys.push_back(k);
        }
        EXPECT_EQ(names(keys), c.keys) << c.what;
    }
}

TEST(TerminalKeys, AwaitsMoreOnlyWithinAnEscSequence) {
    KeyDecoder decoder;
    EXPECT_FALSE(decoder.awaitingMore());
    decoder.feed(ch(27));
    EXPECT_TRUE(decoder.awaitingMore());
    decoder.feed(ch('['));
    EXPECT_TRUE(decoder.awaitingMore());
    decoder.reset();
    EXPECT_FALSE(decoder.awaitingMore());
    EXPECT_EQ(names(decoder.feed(ch('1'))), "1");  // the half-read sequence is forgotten
}

}  // namespace
}  // namespace homefin
