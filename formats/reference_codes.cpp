/*
 * Works on the five-character reference of a transaction: tidies what was typed, judges its first
 * character for the account kind, derives the references of both sides of a transfer and proposes
 * the next number. Input is first normalized; the later checks compare lower-case codes and rely
 * on that.
 */
#include "formats/reference_codes.h"

#include "formats/fixed_fields.h"

namespace homefin {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// A leading NUL byte counts as a blank, just as an empty reference does.
char referenceCode(std::string_view reference) {
    return reference.empty() || reference[0] == '\0' ? ' ' : reference[0];
}

std::string normalizeReference(std::string_view typed) {
    // Cutting to five characters comes before the blanks are moved, so leading blanks use up room.
    // The result is padded even for empty input, so there is a first character to test.
    std::string reference = leftJustify(fitText(typed, kReferenceWidth));
    switch (reference[0]) {
        case 'D':
        case 'P':
        case 'C':
        case 'W':
        case 'T':
        case 'B':
            reference[0] = static_cast<char>(reference[0] - 'A' + 'a');
            break;
        // Other capitals stay as typed, and referenceAccepted then refuses them.
        default:
            break;
    }
    return reference;
}

bool referenceAccepted(AccountKind kind, char code) {
    if (isDigit(code) || code == ' ') return true;
    switch (code) {
        case 'b':
        case 'w':
        case 'c':
        case 't':
            return true;
        case 'd':
            return kind == AccountKind::Checking;
        case 'p':
            return kind == AccountKind::Charge;
        default:
            return false;
    }
}

std::string transferReference(std::string_view normalized) {
    std::string reference = fitText(normalized, kReferenceWidth);
    char code = reference[0];
    // Digits and blanks pass through. A capital "T" is a letter other than "t" and would be
    // cleared, so the text must be normalized beforehand.
    if (isLetter(code) && code != 't' && code != 'w' && code != 'c')
        return std::string(kReferenceWidth, ' ');
    return reference;
}

std::string receivingReference(AccountKind target) {
    return target == AccountKind::Checking ? "d    " : "p    ";
}

std::string nextReference(std::string_view previous) {
    std::string reference = fitText(previous, kReferenceWidth);
    std::size_t first = 0;
    while (first < reference.size() && !isDigit(reference[first])) ++first;
    if (first == reference.size()) return reference;
    std::int64_t number = 0;
    for (std::size_t i = first; i < reference.size(); ++i) {
        // Blanks within the number are skipped: "12 4" counts as 124 and gives "125  ".
        if (isBlankChar(reference[i])) continue;
        if (!isDigit(reference[i])) break;
        number = number * 10 + (reference[i] - '0');
    }
    std::string next = reference.substr(0, first) + std::to_string(number + 1);
    // "99999" would become six characters, and cutting "100000" to five would give a wrong number.
    if (next.size() > kReferenceWidth) return reference;
    return fitText(next, kReferenceWidth);
}

}  // namespace homefin
