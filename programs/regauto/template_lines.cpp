/*
 * Translates between a template record, whose balance field is blank, and its screen forms, where
 * stars stand in that place.
 */
#include "programs/regauto/template_lines.h"

#include "common/register/record_display.h"
#include "formats/auto_transactions.h"
#include "formats/fixed_fields.h"
#include "formats/transaction_record.h"

namespace homefin::regauto {
namespace {

constexpr std::size_t kStarsOffset = 67;
const std::string kStars = "  ******** ";

}  // namespace

std::string templateListLine(std::string_view templateRecord) {
    std::string line = isBlank(fieldText(templateRecord, FieldSpan{1, 125}))
                           ? std::string(kListLineLength, ' ')
                           : formatListLine(templateRecord);
    // The 11 characters of stars replace offsets 67 to 77, whatever the formatted line holds
    // there.
    line.replace(kStarsOffset, kStars.size(), kStars);
    return line;
}

FormValues templateFormValues(std::string_view templateRecord) {
    // The empty test comes first because the next one reads character 0.
    const bool neverStored = templateRecord.empty() || isBlankChar(templateRecord[0]);
    FormValues values = formValuesFromRecord(neverStored ? emptyTemplate() : templateRecord);
    values[kBalanceField] = kTemplateBalance;
    return values;
}

std::string templateFromFormValues(const FormValues& values) {
    std::string record = recordFromFormValues(values);
    // The form values carry stars as their balance, so the field is blanked to keep them out of
    // the stored record.
    setTransactionField(record, kBalanceField, "");
    return record;
}

}  // namespace homefin::regauto
