#pragma once
// A command line of the settings split into the words of the program it starts, quoted the way
// a shell quotes them, but without a shell: nothing is expanded and nothing else is run.
//   - blanks and tabs separate words;
//   - '...' keeps everything between the quotes as it stands;
//   - "..." does the same, except that a backslash before $ ` " \ keeps that character;
//   - outside quotes a backslash keeps the next character, a blank included.
// The characters with which a shell would run something more or other than the one program
// (| & ; < > ( ) $ `) are refused unquoted, so that a setting written for a shell is told
// plainly instead of printing to the wrong place.

#include <string>
#include <vector>

namespace homefin {

struct CommandWords {
    std::vector<std::string> words;
    std::string error;  // empty when the line could be split
};

CommandWords splitCommandWords(const std::string& line);

}  // namespace homefin
