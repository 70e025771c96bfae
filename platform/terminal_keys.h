#pragma once
// Turns the bytes read from the terminal into the system's key texts (keys.h). Kept apart from
// the terminal so that the decoding can be tested without one: it is fed whole reads, as the
// terminal delivered them.
//
// Esc. A terminal sends a key that has an escape sequence (a cursor key, F1) in one write, so
// the sequence arrives in one read. Alt-1 ... Alt-9 and Alt-0 stand for F1 ... F10, for
// terminals that keep a function key for themselves; the terminal sends Alt-digit as Esc and
// the digit in one write. So Esc and a digit are taken as one Alt key only when they are the
// whole of a read that came while the program was waiting for a key: an Esc pressed and a
// digit pressed after it, however quickly, or keys that piled up while the program was busy,
// are two keys. Any other Alt key (Esc and a printable character delivered alone together) and
// an escape sequence of a key the system does not have (F11, Ctrl-Up) deliver nothing; Esc
// followed by a control key (Enter, Esc, Backspace) or a sequence is Esc and that key. An Esc
// that ends a read is only joined to the next read when that one completes an escape sequence
// within the Esc delay (a sequence broken up on a slow line).
//
// Paste. With bracketed paste on, the terminal marks pasted text (Esc [200~ ... Esc [201~).
// Its characters are delivered as typed keys marked `pasted`, line ends as Enter, other
// control characters dropped; the program's rule of throwing away keys typed ahead of a key
// wait keeps them.

#include <string>
#include <string_view>
#include <vector>

namespace homefin {

struct DecodedKey {
    std::string text;
    bool pasted = false;
    // One of several keys that one read brought while the program waited: sent together (text
    // pasted where the terminal does not mark it, or a burst another program sent), not typed
    // ahead by a person. Kept, as pasted keys are, when keys typed ahead are thrown away.
    bool arrivedTogether = false;

    bool keptThroughDiscard() const { return pasted || arrivedTogether; }
    friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// Whether the bytes of a read arrived while the program was waiting for them, or had piled up
// before the wait began.
enum class ReadOrigin { Waited, Queued };

struct KeySequence {
    std::string bytes;    // what the terminal sends, Esc first
    std::string keyText;  // the key it stands for
};

// The escape sequences of the system's keys that terminals commonly send, in both cursor-key
// modes (xterm and its kin, the VT220 editing keys, rxvt, the Linux console).
std::vector<KeySequence> commonKeySequences();

inline constexpr int kEscDelayMs = 25;
// A paste whose end mark has not come after this long is taken as ended.
inline constexpr int kPasteDelayMs = 1000;

class KeyDecoder {
  public:
    // The sequences of the terminal's own description go first; the common ones are added.
    explicit KeyDecoder(std::vector<KeySequence> terminalSequences = {});

    // Decodes one read; returns the keys it completed, in order (marked `arrivedTogether` when
    // a read that came while the program waited completed more than one).
    std::vector<DecodedKey> feed(std::string_view bytes, ReadOrigin origin);
    // Nothing arrived within delayMs(): a lone Esc is the Esc key, a half-read sequence is
    // dropped, an unfinished paste ends.
    std::vector<DecodedKey> timeout();
    // How long to wait for the rest of what was read; -1 when nothing waits for more.
    int delayMs() const;
    // Forgets a half-read key (type-ahead thrown away); a paste goes on.
    void reset();

  private:
    enum class EscapeKind { Key, Ignored, PasteStart, Incomplete };
    struct EscapeMatch {
        EscapeKind kind;
        std::size_t length = 0;
        std::string keyText = {};
    };
    std::vector<DecodedKey> decodeRead(std::string_view bytes, ReadOrigin origin);
    EscapeMatch matchEscape(std::size_t at, bool wholeRead) const;
    void decode(bool wholeRead, std::vector<DecodedKey>& keys);
    std::size_t decodePaste(std::size_t at, std::vector<DecodedKey>& keys);

    std::vector<KeySequence> sequences_;
    std::string pending_;  // bytes read but not yet decoded
    bool pasting_ = false;
    bool pastedReturn_ = false;  // the paste's last character was a CR: an LF after it is no key
};

// The key text of one character that is not part of an escape sequence (a Unicode character,
// control characters included); empty when it is no key of the system.
std::string characterKeyText(char32_t character);

}  // namespace homefin
