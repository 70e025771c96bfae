#pragma once
// Key scripts for tests and tools: plain characters stand for themselves; named keys are
// written in braces: {F1}..{F10}, {Enter}, {Esc}, {Bksp}, {Up}, {Down}, {Left}, {Right},
// {Home}, {Ins}, {Del}, {PgUp}, {PgDn}, {LBrace} for "{", and {#NNN} for the character NNN.
// A name may carry a repeat count: {Down*3}.

#include <string>
#include <vector>

namespace homefin {

// Returns the key texts of a script; an unknown name throws std::invalid_argument, since a
// mistyped script is a fault of the test, not of the program under test.
std::vector<std::string> parseKeyScript(const std::string& script);

// The name of a key text, for messages ("{F1}", "a").
std::string keyName(const std::string& keyText);

}  // namespace homefin
