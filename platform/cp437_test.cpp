#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(Cp437, ShowsTheGlyphsTheProgramsDrawWith) {
    struct Case {
        std::uint8_t byte;
        char32_t shown;
    };
    const Case cases[] = {
        {218, U'\u250C'}, {191, U'\u2510'}, {192, U'\u2514'}, {217, U'\u2518'},  // corners
        {196, U'\u2500'}, {179, U'\u2502'},                                      // lines
        {24, U'\u2191'},  {25, U'\u2193'},  {26, U'\u2192'},  {27, U'\u2190'},   // arrows
        {220, U'\u2584'}, {219, U'\u2588'}, {176, U'\u2591'},                    // blocks
        {1, U'\u263A'},   {7, U'\u2022'},   {13, U'\u266A'},  {127, U'\u2302'},  // PC glyphs
        {130, U'\u00E9'}, {156, U'\u00A3'}, {225, U'\u00DF'}, {227, U'\u03C0'}, {248, U'\u00B0'},
        {255, U'\u00A0'}, {'A', U'A'},      {' ', U' '},      {0, U' '},  // an empty cell
    };
    for (const auto& c : cases) EXPECT_EQ(cp437ToUnicode(c.byte), c.shown) << int(c.byte);
}

TEST(Cp437, EveryByteComesBackFromItsGlyph) {
    // A glyph listed twice in the table would send a typed character to the wrong byte.
    for (int byte = 1; byte <= 255; ++byte) {
        auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
        ASSERT_TRUE(back.has_value()) << byte;
        EXPECT_EQ(*back, byte);
    }
}

TEST(Cp437, TypedCharacters) {
    EXPECT_EQ(unicodeToCp437(U'z'), 'z');
    EXPECT_EQ(unicodeToCp437(U'\t'), '\t');
    EXPECT_EQ(unicodeToCp437(U'\u00FC'), 129);            // u umlaut
    EXPECT_EQ(unicodeToCp437(U'\u03B2'), 225);            // Greek beta typed for the sharp s
    EXPECT_EQ(unicodeToCp437(U'\u03BC'), 230);            // Greek mu typed for the micro sign
    EXPECT_EQ(unicodeToCp437(U'\u2126'), 234);            // ohm sign
    EXPECT_FALSE(unicodeToCp437(U'\u20AC').has_value());  // euro sign
    EXPECT_FALSE(unicodeToCp437(U'\u4E00').has_value());
    EXPECT_FALSE(unicodeToCp437(U'\U0001F600').has_value());
    EXPECT_FALSE(unicodeToCp437(U'\u0080').has_value());  // a C1 control
}

}  // namespace
}  // namespace homefin
