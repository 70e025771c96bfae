// REGFIND.DAT as a damaged program disk may hold it: whatever the reader keeps is usable by the
// programs (every table within its range), and a complete description reads back unchanged.

#include <cstdint>
#include <string>

#include "formats/form_description.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormDescriptionRead read = readFormDescription(fuzz::asText(data, size));
    const FormDescription& form = read.form;
    fuzz::require(read.blocksRead >= 0 && read.blocksRead <= 8);
    fuzz::require(read.ok() == (read.blocksRead == 8 && !read.damaged));
    for (const FormFieldPlace& place : form.fields)
        fuzz::require(place.columnOffset >= 0 && place.width >= 1 &&
                      place.columnOffset + place.width <= kLastColumn);
    for (int days : form.days) fuzz::require(days >= 1 && days <= 31);
    for (int type : form.fieldTypes) fuzz::require(type >= 1 && type <= 4);
    fuzz::require(form.recordFields == kRecordFieldPlaces);
    for (const auto& lines : form.explanations)
        fuzz::require(lines.size() <= static_cast<std::size_t>(kMaxExplanationLines));
    for (int field = 1; field <= kFormFieldCount; ++field) (void)fieldHelpText(form, field);
    // Whatever the file holds, what the programs draw from it fits the screen.
    for (int box = 0; box < kExplanationBoxCount; ++box)
        fuzz::require(explanationBoxOnScreen(form, box));
    for (const std::string& help : form.helpTexts) fuzz::require(fitsMessageLine(help));
    if (read.ok()) {
        FormDescriptionRead again = readFormDescription(formDescriptionText(form));
        fuzz::require(again.form.fields == form.fields && again.form.days == form.days);
    }
    FormDescription cut = form;
    cutIndexHelpText(cut);
    fuzz::require(cut.helpTexts[8].size() <= kIndexHelpWithoutList);
    return 0;
}
