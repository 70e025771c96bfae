/*
 * Checks the rules for a transaction's reference: which account slots are checking or charge, how
 * typed text is normalized, which codes each kind accepts, what a transfer writes on its two sides
 * and which number is proposed next. Expected texts are written out with their blanks, because the
 * five-character width is part of the result.
 */
#include "formats/reference_codes.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

constexpr AccountKind Checking = AccountKind::Checking;
constexpr AccountKind Charge = AccountKind::Charge;

TEST(AccountKind, SlotsOneToFiveAreChecking) {
    EXPECT_EQ(accountKindOfSlot(1), Checking);
    EXPECT_EQ(accountKindOfSlot(5), Checking);
    EXPECT_EQ(accountKindOfSlot(6), Charge);
    EXPECT_EQ(accountKindOfSlot(15), Charge);
    EXPECT_EQ(accountKindOfSlot(0), Checking);  // no account, as the balance forward takes it
}

TEST(ReferenceCode, FirstCharacterOrBlank) {
    EXPECT_EQ(referenceCode("d    "), 'd');
    EXPECT_EQ(referenceCode(""), ' ');
}

TEST(ReferenceNormalizing, LeftJustifiesAndLowersTheCodeLetters) {
    EXPECT_EQ(normalizeReference("D"), "d    ");
    // The leading blanks must go before the letter is examined, otherwise the first character
    // would be a blank and "P" would stay a capital.
    EXPECT_EQ(normalizeReference("  P"), "p    ");
    for (const char* letter : {"C", "W", "T", "B"})
        EXPECT_EQ(normalizeReference(letter)[0], letter[0] - 'A' + 'a');
    EXPECT_EQ(normalizeReference("X"), "X    ");  // not a code letter: left to the check
    EXPECT_EQ(normalizeReference(" 1001"), "1001 ");
    EXPECT_EQ(normalizeReference("123456"), "12345");
    EXPECT_EQ(normalizeReference(""), "     ");
}

TEST(ReferenceAcceptance, DependsOnTheAccountKind) {
    for (char code : std::string("db0123456789wct "))
        EXPECT_TRUE(referenceAccepted(Checking, code)) << code;
    for (char code : std::string("pb0123456789wtc "))
        EXPECT_TRUE(referenceAccepted(Charge, code)) << code;
    EXPECT_FALSE(referenceAccepted(Checking, 'p'));
    EXPECT_FALSE(referenceAccepted(Charge, 'd'));
    EXPECT_FALSE(referenceAccepted(Checking, 'x'));
    // Acceptance knows only lower-case codes, so it depends on normalizeReference having run
    // first.
    EXPECT_FALSE(referenceAccepted(Charge, 'D'));
}

TEST(TransferReference, KeepsOnlyTransferCodesAndNumbers) {
    // "d" is cleared here although a checking account accepts it on entry: the sending side has a
    // narrower set of codes.
    EXPECT_EQ(transferReference("d    "), "     ");
    EXPECT_EQ(transferReference("x    "), "     ");
    EXPECT_EQ(transferReference("t    "), "t    ");
    EXPECT_EQ(transferReference("w    "), "w    ");
    EXPECT_EQ(transferReference("c    "), "c    ");
    EXPECT_EQ(transferReference("1001 "), "1001 ");
    EXPECT_EQ(transferReference("     "), "     ");
    // Both results are already padded to the full five characters.
    EXPECT_EQ(receivingReference(Checking), "d    ");
    EXPECT_EQ(receivingReference(Charge), "p    ");
}

struct NextCase {
    const char* previous;
    const char* next;
};

class NextReference : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextReference, CountsOnFromTheFirstDigit) {
    EXPECT_EQ(nextReference(GetParam().previous), GetParam().next);
}

// "A17" keeps its prefix and is padded, and "9" grows by a digit to "10   ". "99999" has no
// successor of five characters and stays as it is. References without digits also come back
// unchanged, apart from the padding that turns "" into five blanks.
INSTANTIATE_TEST_SUITE_P(Cases, NextReference,
                         ::testing::Values(NextCase{"1234 ", "1235 "}, NextCase{"0999 ", "1000 "},
                                           NextCase{"A17", "A18  "}, NextCase{"d    ", "d    "},
                                           NextCase{"     ", "     "}, NextCase{"", "     "},
                                           NextCase{"99999", "99999"}, NextCase{"9", "10   "}));

}  // namespace
}  // namespace homefin
