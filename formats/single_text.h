#pragma once
// Single-precision numbers as text, the way the original language prints and reads them: the
// calculator display, its memory and the F10 paste into amount fields all go through here.

#include <string>

namespace homefin {

// The number as the language's number-to-text gives it, without the leading blank of positive
// numbers: 7 significant digits, "12.5", ".5", "-3", "1000000"; the scaled form "1.234568E+07" or
// "1E-08" when the plain form would need more than 7 digits.
std::string singleToText(float value);

// The language's decimal conversion: blanks are ignored, an optional sign, digits with one
// optional ".", an optional exponent ("E" or "D"); reading stops at the first character that
// does not fit, and a text without digits is 0. Values beyond single precision are held at the
// largest single.
float textToSingle(const std::string& text);

}  // namespace homefin
