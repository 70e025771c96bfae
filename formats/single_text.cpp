/*
 * Converts singles to text and back. singleToText lets snprintf round to seven digits and then
 * lays these out in plain or scaled form; textToSingle filters its input down to a number strtof
 * can take. Neither reports an error: NaN and text without digits become zero, and values too
 * large are held at FLT_MAX.
 */
#include "formats/single_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace homefin {
namespace {

constexpr int kSignificantDigits = 7;

std::string exponentText(int exponent) {
    char text[16];
    std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
}

}  // namespace

std::string singleToText(float value) {
    if (std::isnan(value) || value == 0) return "0";
    double magnitude = std::fabs(static_cast<double>(value));
    if (std::isinf(magnitude)) magnitude = FLT_MAX;

    // Seven significant digits, rounded: "d.dddddde+XX".
    char scaled[32];
    std::snprintf(scaled, sizeof scaled, "%.*e", kSignificantDigits - 1, magnitude);
    std::string digits(1, scaled[0]);
    digits += std::string(scaled + 2, kSignificantDigits - 1);
    // In "1.250000e+01" the exponent starts at index 9, after one digit, the point, six digits and
    // the "e".
    int exponent = std::atoi(scaled + 2 + kSignificantDigits);  // after the "e"
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());
    // The number of digits before the point; zero or less means that zeros follow the point first.
    const int integerDigits = exponent + 1;

    std::string text = value < 0 ? "-" : "";
    // 1E-7 needs 1 + 6 = 7 places and stays plain; 1E-8 needs 8 and is scaled.
    if (integerDigits > kSignificantDigits ||
        (integerDigits <= 0 && count - integerDigits > kSignificantDigits)) {
        text += digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        return text + exponentText(exponent);
    }
    if (integerDigits <= 0) return text + "." + std::string(-integerDigits, '0') + digits;
    // 20 has the single digit "2" and two integer digits, so one zero is added.
    if (count <= integerDigits) return text + digits + std::string(integerDigits - count, '0');
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

float textToSingle(const std::string& text) {
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') compact += c;

    std::size_t at = 0;
    std::string number;
    if (at < compact.size() && (compact[at] == '+' || compact[at] == '-')) {
        if (compact[at] == '-') number += '-';
        ++at;
    }
    bool anyDigit = false, point = false;
    for (; at < compact.size(); ++at) {
        char c = compact[at];
        if (c >= '0' && c <= '9') {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // Tested before the exponent, so ".E5" is 0.
    if (!anyDigit) return 0;
    if (at < compact.size() &&
        (compact[at] == 'E' || compact[at] == 'e' || compact[at] == 'D' || compact[at] == 'd')) {
        // strtof does not know "D", so both letters become "e".
        std::string exponent = "e";
        std::size_t e = at + 1;
        if (e < compact.size() && (compact[e] == '+' || compact[e] == '-'))
            exponent += compact[e++];
        bool exponentDigit = false;
        for (; e < compact.size() && compact[e] >= '0' && compact[e] <= '9'; ++e) {
            exponent += compact[e];
            exponentDigit = true;
        }
        // An exponent without digits is dropped: "1E" reads as 1.
        if (exponentDigit) number += exponent;
    }
    float value = std::strtof(number.c_str(), nullptr);
    if (std::isinf(value)) return value < 0 ? -FLT_MAX : FLT_MAX;
    return value;
}

}  // namespace homefin
