/*
 * Walks a command line once from left to right and builds one word at a time. Blanks and tabs
 * finish the word in progress, while quotes, backslashes and plain characters add to it. An
 * unquoted shell operator or an unfinished quote ends the walk with an error and no words.
 */
#include "platform/command_words.h"

#include <cstring>

namespace homefin {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

// Unquoted, these make a shell do something other than start one program with words.
bool isShellOperator(char c) {
    // strchr also finds the zero byte that ends its list, so without the first test a zero byte in
    // the line would count as an operator.
    return c != '\0' && std::strchr("|&;<>()$`", c) != nullptr;
}

// Inside double quotes a backslash escapes only these.
bool isEscapableInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\';
}

}  // namespace

CommandWords splitCommandWords(const std::string& line) {
    CommandWords result;
    std::string word;
    bool inWord = false;  // an empty pair of quotes is a word too
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isSeparator(c)) {
            if (inWord) result.words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is emptied before the next word
            // starts.
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (i + 1 == line.size()) return {{}, "ends in a backslash"};
            word += line[++i];
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) return {{}, "has a ' without its closing '"};
            // Quoted text joins the word in progress: -o"media=A4"x gives the one word
            // -omedia=A4x.
            word.append(line, i + 1, close - i - 1);
            i = close;
        } else if (c == '"') {
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                // Before other characters the backslash itself is kept, so "a\b" stays three
                // characters long.
                if (line[j] == '\\' && j + 1 < line.size() &&
                    isEscapableInDoubleQuotes(line[j + 1]))
                    ++j;
                word += line[j];
            }
            if (j == line.size()) return {{}, "has a \" without its closing \""};
            i = j;
        } else if (isShellOperator(c)) {
            return {{},
                    std::string("is started without a shell: quote the ") + c + " or leave it out"};
        } else {
            word += c;
        }
    }
    if (inWord) result.words.push_back(std::move(word));
    if (result.words.empty()) result.error = "needs a command";
    return result;
}

}  // namespace homefin
