/*
 * Runs scripted terminal reads through KeyDecoder and compares the keys that come out, so no
 * terminal is needed. Each table case lists its reads and the expected keys as one line of text.
 * The case gets a decoder of its own, since half-read bytes and an open paste stay in the decoder
 * from one read to the next. `decoded` feeds the reads in order and `names` turns the keys into
 * the text that is compared. The flag for keys that arrived together is not part of that text and
 * is checked by a separate loop.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// One read of the terminal, or (with no bytes) the Esc delay passing without one.
struct Read {
    // Empty means that time passed: `decoded` then calls timeout() and ignores the origin. A read
    // of no bytes therefore can't be written as a case.
    std::string bytes;
    ReadOrigin origin = ReadOrigin::Waited;
};
const Read kTimeout{};
// Reads count as waited for by default, so just the cases about piled-up keys need this. The
// origin decides, for example, whether Esc and 1 in one read are F1 or two keys.
Read queued(std::string bytes) {
    return {std::move(bytes), ReadOrigin::Queued};
}

// Names the keys so that a failure reads "{Esc} {F1}" rather than raw bytes (a blank as
// "{#32}"); a pasted key is marked with a "+" before it.
std::string names(const std::vector<DecodedKey>& keys) {
    std::string all;
    for (const auto& k : keys)
        all += (all.empty() ? "" : " ") + std::string(k.pasted ? "+" : "") +
               (k.text == " " ? "{#32}" : keyName(k.text));
    return all;
}

// Joins the keys of all reads into one list, so an expected text does not tell which read
// delivered a key. The decoder is the caller's and keeps its state afterwards.
std::string decoded(KeyDecoder& decoder, const std::vector<Read>& reads) {
    std::vector<DecodedKey> keys;
    for (const Read& read : reads) {
        auto more = read.bytes.empty() ? decoder.timeout() : decoder.feed(read.bytes, read.origin);
        keys.insert(keys.end(), more.begin(), more.end());
    }
    return names(keys);
}

// An empty expected text means the character is no key. Alpha shows why this matters: its code
// page byte, 224, is already the text of F1, so delivering it would act as a function key.
TEST(TerminalKeys, SingleCharacters) {
    struct Case {
        char32_t character;
        std::string keyText;
    };
    const Case cases[] = {
        {'\r', key::Enter},  {'\n', key::Enter},
        {8, key::Backspace}, {127, key::Backspace},
        {27, key::Esc},      {'a', "a"},
        {'Y', "Y"},          {' ', " "},
        {'~', "~"},          {U'\u00E9', "\x82"},  // e acute, byte 130
        {U'\u00A3', "\x9C"},                       // pound sign
        {U'\u00BD', "\xAB"},                       // one half
        {U'\u03B1', ""},                           // alpha is byte 224, the text of F1
        {U'\u03B5', "\xEE"},                       // epsilon, byte 238, just past the function keys
        {U'\u20AC', ""},                           // euro sign: not in the code page
        {U'\u263A', ""},                           // a glyph of a control byte
        {'\t', ""},          {3, ""},              // Ctrl-C
    };
    // Both sides go through keyName so that a failure prints names and not raw bytes. The cast is
    // needed because C++20 does not let a char32_t be streamed; it also prints the code point as a
    // number.
    for (const auto& c : cases)
        EXPECT_EQ(keyName(characterKeyText(c.character)), keyName(c.keyText))
            << static_cast<std::uint32_t>(c.character);
}

TEST(TerminalKeys, Reads) {
    struct Case {
        const char* what;
        std::vector<Read> reads;
        std::string keys;
    };
    // Literals such as "\x1b" "1" are split on purpose: a hex escape takes every hex digit after
    // it, so "\x1b1" would be one oversized escape and not Esc and a digit. The same goes for
    // "\xFF" before an a. Letters outside a to f, as in "\x1bOP", need no split. In the case of
    // Esc before Alt-2, the Esc held from the first read must be settled by itself, so that the
    // second read still counts as a whole Alt key.
    const Case cases[] = {
        {"plain keys, several in one read", {{"ab\r"}, {"\x7f"}}, "a b {Enter} {Bksp}"},
        {"UTF-8 characters, also split between reads",
         {{"\xC3\xA9"}, {"\xC3"}, {"\xA9"}},
         "{#130} {#130}"},
        {"bytes that are no UTF-8 are dropped",
         {{"\xFF"
           "a\xC3x"}},
         "a x"},
        {"cursor keys in both modes",
         {{"\x1b[A"}, {"\x1bOB"}, {"\x1b[D\x1bOC"}},
         "{Up} {Down} {Left} {Right}"},
        {"function keys of several terminals",
         {{"\x1bOP"}, {"\x1b[12~"}, {"\x1b[[C"}, {"\x1b[15~"}, {"\x1b[21~"}},
         "{F1} {F2} {F3} {F5} {F10}"},
        {"editing keys",
         {{"\x1b[H\x1b[1~\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}},
         "{Home} {Home} {Ins} {Del} {PgUp} {PgDn}"},
        {"keys the system lacks give nothing",
         {{"\x1b[23~"}, {"\x1b[1;5A"}, {"\x1bOx"}, {"b"}},
         "b"},
        {"Esc alone, once the delay passes", {{"\x1b"}, kTimeout}, "{Esc}"},
        {"Alt-1 ... Alt-0 delivered in one read",
         {{"\x1b"
           "1"},
          {"\x1b"
           "9"},
          {"\x1b"
           "0"}},
         "{F1} {F9} {F10}"},
        {"another Alt key gives nothing", {{"\x1bx"}, {"y"}}, "y"},
        {"Esc, then a digit in the next read, however soon", {{"\x1b"}, {"1"}}, "{Esc} 1"},
        {"Esc and a digit that piled up before the wait",
         {queued("\x1b"
                 "1")},
         "{Esc} 1"},
        {"Esc and a digit among other keys of a read",
         {{"a\x1b"
           "1"},
          {"\x1b"
           "1b"}},
         "a {Esc} 1 {Esc} 1 b"},
        {"Esc at the end of a read, then Alt-2",
         {{"x\x1b"},
          {"\x1b"
           "2"}},
         "x {Esc} {F2}"},
        {"Esc at once followed by Enter", {{"\x1b\r"}}, "{Esc} {Enter}"},
        {"Esc at once followed by F10", {{"\x1b\x1b[21~"}}, "{Esc} {F10}"},
        {"Esc twice", {{"\x1b\x1b"}, kTimeout}, "{Esc} {Esc}"},
        {"a sequence broken between two reads",
         {{"\x1b"}, {"[A"}, {"\x1b["}, {"6~"}},
         "{Up} {PgDn}"},
        {"a sequence broken off for good", {{"\x1b[1"}, kTimeout, {"c"}}, "c"},
        {"a control character inside a sequence", {{"\x1b[\r"}}, "{Esc} [ {Enter}"},
        {"a terminal's own sequence", {{"\x1b[M"}}, "{F1}"},
    };
    for (const auto& c : cases) {
        // The first sequence is one the common list need not have, and it must give F1. The second
        // maps byte 127 to Del without a leading Esc; the first case still expects {Bksp} for that
        // byte, so an entry that does not begin with Esc must not replace a plain character.
        KeyDecoder decoder({{"\x1b[M", key::F1}, {"\x7f", key::Del}});
        EXPECT_EQ(decoded(decoder, c.reads), c.keys) << c.what;
    }
}

// Several keys in one read that came while the program waited were sent together (a paste the
// terminal does not mark, a burst another program sends); keys that piled up while the program
// was busy, and a key alone, were typed.
TEST(TerminalKeys, KeysOfOneWaitedReadArrivedTogether) {
    struct Case {
        const char* what;
        std::vector<Read> reads;
        std::string together;  // a "T" for each key marked as arrived together, "-" otherwise
    };
    // Seven keys in "C45+55=" give seven letters. The two bursts differ only in their origin, so
    // the origin alone turns the T into a dash. The last case shows that the mark belongs to one
    // read: "ab" gives TT, and the c after it is a lone key again.
    const Case cases[] = {
        {"a burst while waiting", {{"C45+55="}}, "TTTTTTT"},
        {"the same burst piled up while busy", {queued("C45+55=")}, "-------"},
        {"a key alone", {{"a"}}, "-"},
        {"two reads of one key each", {{"a"}, {"b"}}, "--"},
        {"a cursor key alone is one key", {{"\x1b[A"}}, "-"},
        {"two cursor keys in one read", {{"\x1b[A\x1b[B"}}, "TT"},
        {"a burst, then a key alone", {{"ab"}, {"c"}}, "TT-"},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder;
        std::string together;
        // Calls feed directly because `names` does not show arrivedTogether. A case here must have
        // no empty read, as the timeout is never called.
        for (const Read& read : c.reads)
            for (const DecodedKey& key : decoder.feed(read.bytes, read.origin))
                together += key.arrivedTogether ? 'T' : '-';
        EXPECT_EQ(together, c.together) << c.what;
    }
}

TEST(TerminalKeys, PastedText) {
    struct Case {
        const char* what;
        std::vector<Read> reads;
        std::string keys;
    };
    // Traced for the line ends: "a\r\nb\nc\r" gives three Enters, one for the CR LF pair, one for
    // the lone LF and one for the lone CR. When the pair is split between reads, the decoder has
    // to remember the CR, or the LF would add a second Enter. When the end mark is split, "\x1b[2"
    // must be held back until "01~" completes it; otherwise [ and 2 would come out as pasted text.
    const Case cases[] = {
        {"text between the marks", {{"\x1b[200~ab c\x1b[201~d"}}, "+a +b +{#32} +c d"},
        {"line ends become Enter",
         {{"\x1b[200~a\r\nb\nc\r\x1b[201~"}},
         "+a +{Enter} +b +{Enter} +c +{Enter}"},
        {"a CR LF split between reads is one Enter",
         {{"\x1b[200~a\r"}, {"\nb\x1b[201~"}},
         "+a +{Enter} +b"},
        {"control characters and Esc are dropped",
         {{"\x1b[200~a\tb\x1b"
           "1\x7f\x1b[201~"}},
         "+a +b +1"},
        {"keys that would be sequences are text",
         {{"\x1b[200~1[A\x1b[201~\x1b[A"}},
         "+1 +[ +A {Up}"},
        {"a paste over several reads, its end mark split",
         {{"\x1b[20"}, {"0~ab"}, {"c\x1b[2"}, {"01~"}, {"d"}},
         "+a +b +c d"},
        {"UTF-8 split between reads", {{"\x1b[200~\xC3"}, {"\xA9\x1b[201~"}}, "+{#130}"},
        {"a paste whose end never comes ends after the delay",
         {{"\x1b[200~ab"}, kTimeout, {"c"}},
         "+a +b c"},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder;
        EXPECT_EQ(decoded(decoder, c.reads), c.keys) << c.what;
    }
}

// Follows one decoder through its waiting states, so the order of the steps matters: nothing held,
// a half-read sequence, a reset, then an open paste and its end.
TEST(TerminalKeys, WaitsForMoreOnlyWhileSomethingIsHalfRead) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.delayMs(), -1);
    decoder.feed("\x1b", ReadOrigin::Waited);
    EXPECT_EQ(decoder.delayMs(), kEscDelayMs);
    // The sequence is still incomplete, so the short delay stays in force and no key has come out
    // yet.
    decoder.feed("[", ReadOrigin::Waited);
    EXPECT_EQ(decoder.delayMs(), kEscDelayMs);
    decoder.reset();
    EXPECT_EQ(decoder.delayMs(), -1);
    EXPECT_EQ(names(decoder.feed("1", ReadOrigin::Waited)), "1");  // the sequence is forgotten

    // The a is delivered by this call and its result is dropped here, which is why the check after
    // the reset expects just the b. An open paste waits for the longer delay even with no bytes
    // half-read.
    decoder.feed("\x1b[200~a", ReadOrigin::Waited);
    EXPECT_EQ(decoder.delayMs(), kPasteDelayMs);
    decoder.reset();  // a paste survives the type-ahead being thrown away
    // The read is marked as queued to show that a pasted key gets its mark from the paste and not
    // from the origin. The end mark closes the paste, so nothing waits any more.
    EXPECT_EQ(names(decoder.feed("b\x1b[201~", ReadOrigin::Queued)), "+b");
    EXPECT_EQ(decoder.delayMs(), -1);
}

}  // namespace
}  // namespace homefin
