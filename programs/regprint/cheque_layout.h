#pragma once
// The 42 lines of a cheque on the continuous voucher form: the cheque number at the top, the
// voucher's split lines, the date, number and amount lines, the payer's name and address, the
// amount in dollars and cents, and the payee's name and address. The amount is never spelled
// out: the dollars-and-cents line states it in figures.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace homefin::regprint {

constexpr int kBoxLines = 5;
constexpr std::size_t kBoxLineLength = 30;
constexpr int kChequeLines = 42;

// Five lines of a name and address, 30 characters each.
using BoxLines = std::array<std::string, kBoxLines>;

// A line as a box holds it: cut or padded to 30 characters, a double quote stored as "'" (a
// quote inside a quoted item would cut the payer file's line short).
std::string boxLine(std::string_view text);

enum class ChequeNumbers { Printed, Left };

struct Cheque {
    int recordNumber = 0;
    std::string record;  // the 128-byte transaction record
    BoxLines payer;
    BoxLines payee;
    ChequeNumbers numbers = ChequeNumbers::Printed;
};

// The amount as the cheque shows it: 8 characters with the point (A8), the same with "$" before
// its first digit (A9), and the dollars-and-cents line (W).
std::string chequeAmount(std::string_view record);
std::string chequeDollarAmount(std::string_view record);
std::string chequeWords(std::string_view record);

// The 42 lines, each to be sent with CR LF.
std::vector<std::string> chequeLines(const Cheque& cheque);

}  // namespace homefin::regprint
