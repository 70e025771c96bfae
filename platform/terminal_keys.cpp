/*
 * Turns the raw bytes a terminal sends into key texts. New bytes join those still pending, then a
 * loop takes off one character, escape sequence or stretch of pasted text at a time and leaves an
 * unfinished tail for the next read. Since a lone Esc byte may be a key or the start of a
 * sequence, how the bytes arrived and how long nothing follows decide between the two. The caller
 * feeds each read, waits as long as the decoder's delay says, and reports a timeout when nothing
 * more came.
 */
#include "platform/terminal_keys.h"

#include "platform/cp437.h"
#include "platform/keys.h"

namespace homefin {
namespace {

constexpr char kEsc = '\x1b';
// Bracketed paste: a terminal in that mode puts these marks around pasted text, which lets it be
// told from typing.
const std::string kPasteStart = "\x1b[200~";
const std::string kPasteEnd = "\x1b[201~";

// One UTF-8 character at the start of `bytes`: its length (0 when the bytes end inside it)
// and its value (nothing when the bytes are no UTF-8).
struct Utf8Character {
    std::size_t length = 0;
    bool valid = false;
    char32_t value = 0;
};

// `bytes` must not be empty. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
Utf8Character utf8At(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) return {1, true, lead};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {1, false, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) return {0, false, 0};
        const auto next = static_cast<unsigned char>(bytes[i]);
        // The length stops before the offending byte, so that it is decoded afresh: C3 41 loses
        // only C3 and still yields A.
        if ((next & 0xC0) != 0x80) return {i, false, 0};
        value = (value << 6) | (next & 0x3F);
    }
    return {length, true, value};
}

bool isPrintableAscii(char c) {
    return c >= 0x20 && c <= 0x7E;
}

}  // namespace

std::vector<KeySequence> commonKeySequences() {
    std::vector<KeySequence> sequences = {
        {"\x1b[A", key::Up},    {"\x1bOA", key::Up},    {"\x1b[B", key::Down},
        {"\x1bOB", key::Down},  {"\x1b[D", key::Left},  {"\x1bOD", key::Left},
        {"\x1b[C", key::Right}, {"\x1bOC", key::Right}, {"\x1b[H", key::Home},
        {"\x1bOH", key::Home},  {"\x1b[1~", key::Home}, {"\x1b[7~", key::Home},
        {"\x1b[2~", key::Ins},  {"\x1b[3~", key::Del},  {"\x1b[5~", key::PgUp},
        {"\x1b[6~", key::PgDn}, {"\x1bOP", key::F1},    {"\x1bOQ", key::F2},
        {"\x1bOR", key::F3},    {"\x1bOS", key::F4},    {"\x1b[11~", key::F1},
        {"\x1b[12~", key::F2},  {"\x1b[13~", key::F3},  {"\x1b[14~", key::F4},
        {"\x1b[15~", key::F5},  {"\x1b[17~", key::F6},  {"\x1b[18~", key::F7},
        {"\x1b[19~", key::F8},  {"\x1b[20~", key::F9},  {"\x1b[21~", key::F10},
        {"\x1b[[A", key::F1},   {"\x1b[[B", key::F2},   {"\x1b[[C", key::F3},
        {"\x1b[[D", key::F4},   {"\x1b[[E", key::F5},   {"\x1bOM", key::Enter},
        {"\x1bOw", key::Home},  {"\x1bOy", key::PgUp},  {"\x1bOs", key::PgDn},
        {"\x1bOp", key::Ins},   {"\x1bOn", key::Del},
    };
    return sequences;
}

// An empty result means the character is no key and callers drop it.
std::string characterKeyText(char32_t character) {
    switch (character) {
        case '\r':
        case '\n':
            return key::Enter;
        case 8:
        case 127:
            return key::Backspace;
        case 27:
            return key::Esc;
        default:
            break;
    }
    // Other control characters (Tab, Ctrl combinations) are no keys of the system.
    if (character < 32) return {};
    auto byte = unicodeToCp437(character);
    // A character from 32 up can still map to a byte in the control range, which must not pass for
    // text.
    if (!byte || *byte < 32 || *byte == 127) return {};
    // Bytes 224-233 are the function keys' texts: a Greek letter typed must not act as F1.
    if (*byte >= 224 && *byte <= 233) return {};
    return std::string(1, static_cast<char>(*byte));
}

KeyDecoder::KeyDecoder(std::vector<KeySequence> terminalSequences)
    : sequences_(std::move(terminalSequences)) {
    // The terminal's own sequences stay in front: of two equal ones matchEscape keeps the first.
    for (KeySequence& common : commonKeySequences()) sequences_.push_back(std::move(common));
    // A sequence of Esc alone would match at every Esc, and one that starts otherwise would never
    // be looked up.
    std::erase_if(sequences_, [](const KeySequence& sequence) {
        return sequence.bytes.size() < 2 || sequence.bytes[0] != kEsc;
    });
}

// Expects an Esc at `at`. The length returned is what the caller consumes, 0 while more bytes are
// needed.
KeyDecoder::EscapeMatch KeyDecoder::matchEscape(std::size_t at, bool wholeRead) const {
    const std::string_view rest = std::string_view(pending_).substr(at);
    if (rest.size() == 1) return {EscapeKind::Incomplete, 0, {}};
    // The second Esc is left in place, as it may begin a sequence of its own.
    if (rest[1] == kEsc) return {EscapeKind::Key, 1, key::Esc};

    const KeySequence* longest = nullptr;
    bool longerPossible = false;
    for (const KeySequence& sequence : sequences_) {
        if (rest.starts_with(sequence.bytes)) {
            if (longest == nullptr || sequence.bytes.size() > longest->bytes.size())
                longest = &sequence;
        } else if (sequence.bytes.starts_with(rest)) {
            longerPossible = true;
        }
    }
    // Waiting comes before any match already found: after Esc [ 1 the read may still go on to Esc
    // [ 1 1 ~, which is F1.
    if (longerPossible) return {EscapeKind::Incomplete, 0, {}};
    if (longest != nullptr) return {EscapeKind::Key, longest->bytes.size(), longest->keyText};

    if (rest[1] == '[') {
        // A control sequence: parameter bytes, intermediate bytes, one final byte.
        std::size_t i = 2;
        while (i < rest.size() && rest[i] >= 0x30 && rest[i] <= 0x3F) ++i;
        while (i < rest.size() && rest[i] >= 0x20 && rest[i] <= 0x2F) ++i;
        if (i == rest.size()) return {EscapeKind::Incomplete, 0, {}};
        // No valid final byte, so this is no control sequence: Esc counts as a key and the rest is
        // decoded as ordinary characters.
        if (rest[i] < 0x40 || rest[i] > 0x7E) return {EscapeKind::Key, 1, key::Esc};
        if (rest.substr(0, i + 1) == kPasteStart) return {EscapeKind::PasteStart, i + 1, {}};
        // An unknown sequence is swallowed whole, or its tail would appear as typed text: Esc [ 1
        // ; 5 A takes 6 bytes and gives no key.
        return {EscapeKind::Ignored, i + 1, {}};
    }
    if (rest[1] == 'O') {
        if (rest.size() == 2) return {EscapeKind::Incomplete, 0, {}};
        return {EscapeKind::Ignored, 3, {}};
    }
    // Only a read of exactly these two bytes that came during the wait counts as Alt; in piled-up
    // input they may be Esc and a digit typed one after the other. Esc 5 gives F5.
    if (wholeRead && rest.size() == 2 && isPrintableAscii(rest[1])) {
        // One Alt key press: a digit stands for a function key, any other is no key.
        if (rest[1] >= '1' && rest[1] <= '9')
            return {EscapeKind::Key, 2, key::function(rest[1] - '0')};
        if (rest[1] == '0') return {EscapeKind::Key, 2, key::F10};
        return {EscapeKind::Ignored, 2, {}};
    }
    return {EscapeKind::Key, 1, key::Esc};
}

// Returns where undecoded bytes begin. pasting_ is cleared only once the end mark is found, which
// tells the caller whether the paste goes on.
std::size_t KeyDecoder::decodePaste(std::size_t at, std::vector<DecodedKey>& keys) {
    const std::size_t end = pending_.find(kPasteEnd, at);
    std::size_t stop = end;
    if (end == std::string::npos) {
        // Keep what may be the start of the end mark for the next read.
        stop = pending_.size();
        // The longest possible piece is tried first. With "ab" Esc [ 2 pending from 0, the last 3
        // bytes fit the mark, so stop is 5 - 3 = 2 and only "ab" is decoded.
        for (std::size_t mark = std::min(kPasteEnd.size() - 1, pending_.size() - at); mark > 0;
             --mark)
            if (std::string_view(kPasteEnd).starts_with(
                    std::string_view(pending_).substr(pending_.size() - mark))) {
                stop = pending_.size() - mark;
                break;
            }
    }
    std::size_t i = at;
    while (i < stop) {
        const Utf8Character character = utf8At(std::string_view(pending_).substr(i, stop - i));
        if (character.length == 0) {
            if (end == std::string::npos) return i;  // the rest of it comes with the next read
            // The end mark follows directly, so the cut-off character can never be completed and
            // is dropped.
            break;
        }
        i += character.length;
        if (!character.valid) continue;
        // Kept in a member so that a CR LF pair split between two reads still gives one Enter.
        const bool afterReturn = pastedReturn_;
        pastedReturn_ = character.value == '\r';
        if (character.value == '\n' && afterReturn) continue;
        if (character.value == '\r' || character.value == '\n') {
            keys.push_back({key::Enter, true});
            continue;
        }
        // characterKeyText would turn 8, 127 and 27 into Backspace and Esc, which pasted text must
        // not trigger.
        if (character.value < 32 || character.value == 127) continue;
        if (std::string text = characterKeyText(character.value); !text.empty())
            keys.push_back({std::move(text), true});
    }
    if (end == std::string::npos) return stop;
    pasting_ = false;
    pastedReturn_ = false;
    return end + kPasteEnd.size();
}

void KeyDecoder::decode(bool wholeRead, std::vector<DecodedKey>& keys) {
    std::size_t at = 0;
    while (at < pending_.size()) {
        if (pasting_) {
            const std::size_t next = decodePaste(at, keys);
            // The paste is still open and what remains is an unfinished piece; looping again would
            // make no progress on it.
            if (pasting_) {
                at = next;
                break;
            }
            at = next;
            continue;
        }
        if (pending_[at] == kEsc) {
            const EscapeMatch match = matchEscape(at, wholeRead && at == 0);
            if (match.kind == EscapeKind::Incomplete) break;
            if (match.kind == EscapeKind::Key) keys.push_back({match.keyText, false});
            if (match.kind == EscapeKind::PasteStart) pasting_ = true;
            at += match.length;
            continue;
        }
        const Utf8Character character = utf8At(std::string_view(pending_).substr(at));
        if (character.length == 0) break;
        at += character.length;
        if (!character.valid) continue;
        if (std::string text = characterKeyText(character.value); !text.empty())
            keys.push_back({std::move(text), false});
    }
    // Whatever stays is the start of a sequence, character or end mark, to be completed by the
    // next read.
    pending_.erase(0, at);
}

std::vector<DecodedKey> KeyDecoder::feed(std::string_view bytes, ReadOrigin origin) {
    std::vector<DecodedKey> keys = decodeRead(bytes, origin);
    // Keys from one awaited read came at once; a queued read may hold keys typed separately, so it
    // is not marked.
    if (origin == ReadOrigin::Waited && keys.size() > 1)
        for (DecodedKey& key : keys) key.arrivedTogether = true;
    return keys;
}

std::vector<DecodedKey> KeyDecoder::decodeRead(std::string_view bytes, ReadOrigin origin) {
    std::vector<DecodedKey> keys;
    if (bytes.empty()) return keys;
    if (pending_.size() == 1 && pending_[0] == kEsc && !pasting_) {
        // An Esc that ended the last read belongs to this one only when this one completes an
        // escape sequence with it.
        pending_.append(bytes);
        const EscapeMatch match = matchEscape(0, false);
        const bool escAlone = match.kind == EscapeKind::Key && match.length == 1;
        // Held Esc followed by "[A" becomes Up, while held Esc followed by "5" becomes Esc and 5,
        // not F5.
        if ((bytes[0] == '[' || bytes[0] == 'O') && !escAlone) {
            decode(false, keys);
            return keys;
        }
        keys.push_back({key::Esc, false});
        pending_.erase(0, 1);
        // With the old Esc erased, pending_ holds just this read, so an Alt key in it can be
        // recognised.
        decode(origin == ReadOrigin::Waited, keys);
        return keys;
    }
    const bool wholeRead = pending_.empty() && origin == ReadOrigin::Waited;
    pending_.append(bytes);
    decode(wholeRead, keys);
    return keys;
}

// A held Esc becomes the Esc key and other unfinished bytes are dropped. Paste mode ends too, so a
// lost end mark cannot keep later typing marked as pasted.
std::vector<DecodedKey> KeyDecoder::timeout() {
    std::vector<DecodedKey> keys;
    if (!pasting_ && pending_.size() == 1 && pending_[0] == kEsc) keys.push_back({key::Esc, false});
    pending_.clear();
    pasting_ = false;
    pastedReturn_ = false;
    return keys;
}

// -1 means nothing is unfinished and the wait needs no limit. An open paste has its own delay even
// with no bytes pending.
int KeyDecoder::delayMs() const {
    if (pasting_) return kPasteDelayMs;
    return pending_.empty() ? -1 : kEscDelayMs;
}

void KeyDecoder::reset() {
    // During a paste the pending bytes may be the start of the end mark; without them the end
    // would be missed.
    if (!pasting_) pending_.clear();
}

}  // namespace homefin
