#pragma once
// OFX 1.x (SGML) and 2.x (XML) bank and credit-card statements, QFX among them, read in one pass.
//
// A file may hold several statements (<STMTRS> of a bank account, <CCSTMTRS> of a card), each
// with its own account number, transactions and ledger balance. A posting date is the calendar
// day the bank wrote (the first eight digits of <DTPOSTED>), whatever time or zone follows it and
// whatever zone the machine is in. An amount finer than cents is rounded to cents, half away
// from zero, and counted. Names may be written in a CDATA section and with the character
// references of XML; text beyond ASCII is read in the file's declared code page (code page 1252
// for an SGML file that declares it or none, UTF-8 otherwise).
//
// Refused whole, with the line and element: a file cut short, a transaction without its
// posting date or amount, a date or amount that is not one, a thousands separator or brackets
// in an amount, an investment statement (<INVSTMTRS>), a <STATUS> of severity ERROR (the bank's
// code and message are given), and a file that holds no bank or card statement.

#include <string_view>

#include "importer/statement.h"

namespace homefin {

StatementResult readOfx(std::string_view text);

// An OFX amount in cents: a sign, digits and one decimal point or comma with any number of
// digits after it, rounded to cents half away from zero; `rounded` tells whether that changed
// it. Nothing for anything else (a thousands separator, brackets, a currency sign).
std::optional<std::int64_t> ofxAmountCents(std::string_view text, bool& rounded);

}  // namespace homefin
