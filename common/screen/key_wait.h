#pragma once
// The key waits. waitKey is the standard one: it empties the type-ahead, waits for a key and
// applies the hot keys F9 (print screen), F7 (calculator) and F8 (memo pad) of the context's
// hot-key table, each guarded so that it never runs twice at once. After F9 or F7 the key returned
// is empty: every caller treats an empty key as no key and waits again.
//
// Once the program is asked to end from outside, every key wait returns key::Terminate (and
// context.state.terminating is set): the program takes its way out as on Esc, without
// questions. A program that keeps waiting for keys all the same is stopped with
// TerminationNotServed after many of them, so a loop that ignores the key cannot hold the
// program open.

#include <stdexcept>
#include <string>

#include "common/context/program_context.h"

namespace homefin {

struct TerminationNotServed : std::runtime_error {
    TerminationNotServed() : std::runtime_error("it did not end when asked to") {}
};

// Esc, or the terminate key: the keys that step back out of a question or a function.
bool leavesBack(const std::string& keyText);

void flushKeyboard(ProgramContext& context);
std::string waitKey(ProgramContext& context);
std::string waitKeyNoFlush(ProgramContext& context);
// Inside the calculator: only F9 is a hot key.
std::string waitKeyInner(ProgramContext& context);
// waitKey, with a single lower-case letter turned to upper case (menus and prompts).
std::string getKey(ProgramContext& context);
// getKey, waiting on past the empty key a hot key leaves: the answer to a prompt.
std::string getAnswerKey(ProgramContext& context);
// One key read directly, without hot keys (error box, diskRetryAsk).
std::string readKeyDirect(ProgramContext& context);

// The upper-case form of a one-letter key; other keys unchanged.
std::string upperKey(const std::string& keyText);

}  // namespace homefin
