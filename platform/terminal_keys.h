#pragma once
// Turns what ncurses reads from the terminal into the system's key texts (keys.h). Kept apart
// from the terminal so that the mapping can be tested without one.
//
// Alt-1 ... Alt-9 and Alt-0 stand for F1 ... F10, for terminals that keep a function key for
// themselves. A terminal sends Alt-digit as Esc followed at once by the digit, so an Esc is
// only a key of its own when nothing follows it within the Esc delay. Any other Esc
// combination (another Alt key, or an escape sequence that the terminal description does not
// know, such as F11) delivers nothing rather than an Esc and some stray characters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace homefin {

struct KeyEvent {
    enum class Kind { Character, KeyCode };
    Kind kind = Kind::Character;
    // A Unicode character, or an ncurses KEY_ code.
    std::uint32_t code = 0;
};

class KeyDecoder {
  public:
    // Feeds the next event, or std::nullopt when none arrived within the Esc delay (the caller
    // waits only that long while awaitingMore()). Returns the key texts completed, in order.
    std::vector<std::string> feed(const std::optional<KeyEvent>& event);
    // True when the events so far begin a sequence that the next event (or its absence within
    // the Esc delay) decides.
    bool awaitingMore() const { return stage_ != Stage::Idle; }
    // Forgets a half-read sequence (type-ahead thrown away).
    void reset() { stage_ = Stage::Idle; }

  private:
    enum class Stage { Idle, AfterEsc, InControlSequence, AfterSingleShift };
    Stage stage_ = Stage::Idle;
};

// The key text of a single event that is not part of an Esc sequence; empty when the event is
// no key of the system (ignored).
std::string keyTextOf(const KeyEvent& event);

}  // namespace homefin
