#pragma once
// How a template slot shows in REGAUTO's list and form: the transaction list line with stars
// where a stored transaction shows its balance, and the form values with "  ********" in the
// balance field.

#include <string>
#include <string_view>

#include "common/register/transaction_form_rules.h"

namespace homefin::regauto {

// "  ******** " in place of the balance (offset 67 onward); an empty slot (positions 2 to 126
// blank, as a slot beyond the end of the file reads) shows only that.
std::string templateListLine(std::string_view templateRecord);

// The form values of a slot, its balance shown as stars; a slot never stored (its first
// character blank) gives the empty template's values.
FormValues templateFormValues(std::string_view templateRecord);

// The template the form values make: the balance field blank, 128 characters.
std::string templateFromFormValues(const FormValues& values);

}  // namespace homefin::regauto
