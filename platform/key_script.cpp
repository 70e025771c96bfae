/*
 * Turns key scripts into key texts and key texts back into script notation. Parsing walks the
 * script once, taking plain characters as they are and sending the content of each brace pair
 * through decodeName. Naming searches the same table in the other direction, so a name added there
 * works both ways.
 */
#include "platform/key_script.h"

#include <map>
#include <stdexcept>

#include "platform/keys.h"

namespace homefin {
namespace {

const std::map<std::string, std::string>& namedKeys() {
    static const std::map<std::string, std::string> names = {
        {"F1", key::F1},          {"F2", key::F2},       {"F3", key::F3},
        {"F4", key::F4},          {"F5", key::F5},       {"F6", key::F6},
        {"F7", key::F7},          {"F8", key::F8},       {"F9", key::F9},
        {"F10", key::F10},        {"Enter", key::Enter}, {"Esc", key::Esc},
        {"Bksp", key::Backspace}, {"Up", key::Up},       {"Down", key::Down},
        {"Left", key::Left},      {"Right", key::Right}, {"Home", key::Home},
        {"Ins", key::Ins},        {"Del", key::Del},     {"PgUp", key::PgUp},
        {"PgDn", key::PgDn},      {"LBrace", "{"},       {"Terminate", key::Terminate},
    };
    return names;
}

std::string decodeName(const std::string& name) {
    // A lone "#" has no number and goes on to the table lookup, which rejects it.
    if (name.size() > 1 && name[0] == '#') {
        int code = std::stoi(name.substr(1));
        if (code < 0 || code > 255) throw std::invalid_argument("key code out of range: " + name);
        return std::string(1, static_cast<char>(code));
    }
    auto found = namedKeys().find(name);
    if (found == namedKeys().end()) throw std::invalid_argument("unknown key name: {" + name + "}");
    return found->second;
}

}  // namespace

std::vector<std::string> parseKeyScript(const std::string& script) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '{') {
            keys.emplace_back(1, script[i]);
            continue;
        }
        std::size_t close = script.find('}', i);
        if (close == std::string::npos) throw std::invalid_argument("unclosed { in key script");
        std::string name = script.substr(i + 1, close - i - 1);
        int repeat = 1;
        // For "Down*3" the star is at 4, so the count is 3 and the name becomes "Down". A count of
        // 0 yields no key, though the name must still be known.
        if (auto star = name.find('*'); star != std::string::npos) {
            repeat = std::stoi(name.substr(star + 1));
            name = name.substr(0, star);
        }
        std::string keyText = decodeName(name);
        for (int n = 0; n < repeat; ++n) keys.push_back(keyText);
        // The loop's ++i then steps past the closing brace.
        i = close;
    }
    return keys;
}

std::string keyName(const std::string& keyText) {
    // The table comes before the printable test, so "{" is written as {LBrace} and not as a brace
    // that would open a name.
    for (const auto& [name, text] : namedKeys())
        if (text == keyText) return "{" + name + "}";
    if (keyText.size() == 1 && static_cast<unsigned char>(keyText[0]) >= 32 &&
        static_cast<unsigned char>(keyText[0]) < 127)
        return keyText;
    std::string name;
    // The unsigned type keeps codes above 127 positive: byte 200 gives {#200}, which decodeName
    // accepts.
    for (unsigned char c : keyText) name += "{#" + std::to_string(c) + "}";
    return name;
}

}  // namespace homefin
