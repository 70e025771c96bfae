#pragma once
// Pieces of the statements a test or a benchmark writes as a bank would: a day or month of two
// digits, and an amount with its point ("-45.00", "0.05").

#include <cstdint>
#include <string>

namespace homefin::testing {

inline std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

inline std::string statementAmount(std::int64_t cents) {
    std::string text = std::to_string(cents < 0 ? -cents : cents);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return (cents < 0 ? "-" : "") + text.substr(0, text.size() - 2) + "." +
           text.substr(text.size() - 2);
}

}  // namespace homefin::testing
