#pragma once
// Key texts as every program receives them: F1..F10 are one character 224..233; Enter 13,
// Esc 27, Backspace 8; cursor and editing keys are a zero byte followed by a letter.

#include <string>

namespace homefin::key {

inline const std::string F1 = "\xE0";
inline const std::string F2 = "\xE1";
inline const std::string F3 = "\xE2";
inline const std::string F4 = "\xE3";
inline const std::string F5 = "\xE4";
inline const std::string F6 = "\xE5";
inline const std::string F7 = "\xE6";
inline const std::string F8 = "\xE7";
inline const std::string F9 = "\xE8";
inline const std::string F10 = "\xE9";
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1B";
inline const std::string Backspace = "\b";
inline const std::string Up = std::string("\0H", 2);
inline const std::string Down = std::string("\0P", 2);
inline const std::string Left = std::string("\0K", 2);
inline const std::string Right = std::string("\0M", 2);
inline const std::string Home = std::string("\0G", 2);
inline const std::string Ins = std::string("\0R", 2);
inline const std::string Del = std::string("\0S", 2);
inline const std::string PgUp = std::string("\0I", 2);
inline const std::string PgDn = std::string("\0Q", 2);

// Not a key of the keyboard: what every key wait returns once the program has been asked to
// end from outside (the window closed, SIGTERM). The program leaves as on Esc, without
// questions and without handing over.
inline const std::string Terminate = std::string("\0\xFF", 2);

// F1..F10 for n = 1..10.
inline std::string function(int n) {
    return std::string(1, static_cast<char>(223 + n));
}

}  // namespace homefin::key
