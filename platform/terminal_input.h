#pragma once
// Reads what the terminal sends, one read at a time as it arrives, and says whether a read
// had piled up before the wait for it began (the key decoder takes an Alt key only from a read
// that came while the program waited).

#include <string>

#include "platform/terminal_keys.h"

namespace homefin {

struct TerminalRead {
    enum class Kind { Bytes, Nothing, HungUp } kind = Kind::Nothing;
    std::string bytes;
    ReadOrigin origin = ReadOrigin::Waited;
};

// Waits up to `timeoutMs` (-1: without end) for the terminal on `fd` to send something and
// reads what it sent. Nothing after the time or when a signal interrupted the wait; HungUp when
// the terminal has gone.
TerminalRead readTerminal(int fd, int timeoutMs);

}  // namespace homefin
