#pragma once
// The plain form of an OFX statement, read in one pass without libofx: what nearly every bank
// writes, and exactly what libofx makes of it. One bank or card statement whose account comes
// before its transactions; transactions of the usual elements (type, dates, amount, ID,
// server ID, cheque and reference number, SIC, name, memo); values without line breaks or
// control characters, within libofx's lengths, with no entity but &amp;, &lt; and &gt;;
// amounts of digits with at most two decimals; dates of eight digits, a time of six and a zone
// such as [-5:EST]. Text outside ASCII needs an SGML file of code page 1252 (libofx turns it
// into UTF-8) or an XML file declared UTF-8.
//
// Anything else (investment and multi-statement files, a payee aggregate or ID, a currency,
// another entity, a comma in an amount, lower-case element names, ...) is left to libofx,
// which reads those in ways of its own: readPlainOfx then gives nothing.

#include <optional>
#include <string_view>

#include "importer/statement.h"

namespace homefin {

// The statement of a file that checkOfxStructure found sound, or nothing when it is not of
// the plain form.
std::optional<Statement> readPlainOfx(std::string_view text);

}  // namespace homefin
