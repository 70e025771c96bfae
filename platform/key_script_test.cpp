/*
 * Tests the script notation in both directions: parsing into key texts, rejecting mistakes, and
 * writing keys back as a script that parses to the same keys.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/keys.h"

namespace homefin {
namespace {

TEST(KeyScript, PlainCharactersAndNamedKeys) {
    std::vector<std::string> expected = {"a", key::F1, key::Up, "b", key::Enter, "{", "\x07"};
    EXPECT_EQ(parseKeyScript("a{F1}{Up}b{Enter}{LBrace}{#7}"), expected);
}

TEST(KeyScript, RepeatCount) {
    std::vector<std::string> expected = {key::Down, key::Down, key::Down};
    EXPECT_EQ(parseKeyScript("{Down*3}"), expected);
}

TEST(KeyScript, FunctionKeysAreOneCharacterFrom224) {
    for (int n = 1; n <= 10; ++n) {
        auto keys = parseKeyScript("{F" + std::to_string(n) + "}");
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0], key::function(n));
        // F1 is 224 and F10 is 233. The cast is needed because plain char may be signed, which
        // would make these values negative.
        EXPECT_EQ(static_cast<unsigned char>(keys[0][0]), 223 + n);
    }
}

TEST(KeyScript, MistakesInTheScriptAreReported) {
    EXPECT_THROW(parseKeyScript("{Nope}"), std::invalid_argument);
    EXPECT_THROW(parseKeyScript("{F1"), std::invalid_argument);
    // 300 does not fit in one character, whose codes end at 255.
    EXPECT_THROW(parseKeyScript("{#300}"), std::invalid_argument);
}

TEST(KeyScript, RemainingKeysTravelAsAScript) {
    std::string script = "a{LBrace}}{F10}{Up}{#200}{#0} ";
    // The eight keys are a, {, }, F10, Up, character 200, character 0 and the blank; a closing
    // brace outside a name is a plain character.
    EXPECT_EQ(parseKeyScript(script).size(), 8u);
    std::string written;
    for (const std::string& keyText : parseKeyScript(script)) written += keyName(keyText);
    EXPECT_EQ(parseKeyScript(written), parseKeyScript(script));
}

TEST(KeyScript, KeyNamesReadBack) {
    EXPECT_EQ(keyName(key::PgDn), "{PgDn}");
    EXPECT_EQ(keyName("x"), "x");
    EXPECT_EQ(keyName(std::string(1, '\x01')), "{#1}");
}

}  // namespace
}  // namespace homefin
