#pragma once
// OFX 1.x (SGML) and 2.x (XML) bank and credit-card statements, QFX among them. A file of the
// plain form most banks write is read in one pass (importer/plain_ofx_reader.h), anything else
// through libofx, with the same result. Before either reads the file its structure is checked
// here, because libofx passes a cut-short file or a value it cannot read without a word: every
// transaction must close, carry a posting date and an amount that are what they claim to be,
// and the file must end with its closing tag.

#include <filesystem>
#include <string_view>

#include "importer/statement.h"

namespace homefin {

StatementResult readOfx(const std::filesystem::path& file, std::string_view text);

// The file read by libofx alone (after the structural check).
StatementResult readOfxWithLibrary(const std::filesystem::path& file);

// The structural check alone: empty when sound, else the element and line that are wrong.
std::string checkOfxStructure(std::string_view text);

}  // namespace homefin
