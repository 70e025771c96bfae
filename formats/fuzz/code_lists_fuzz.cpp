// TRCAT.DAT and ALCAT.DAT as a damaged disk may hold them: the input up to its first NUL byte is
// the category file, the rest the asset/liability file.

#include <cstdint>
#include <string>

#include "formats/code_lists.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw = fuzz::asText(data, size);
    std::size_t split = raw.find('\0');
    std::string_view categories = raw.substr(0, split);
    std::string_view assets = split == std::string_view::npos ? "" : raw.substr(split + 1);
    IndexPickList list = loadIndexPickList(categories, assets);
    fuzz::require(list.categoryPageCount <= 14);
    fuzz::require(list.pages.size() <= 14u + kMaxAssetIndexPages);
    for (const PickPage& page : list.pages) {
        std::size_t limit = page.number < kFirstAssetPickPage ? 21 : kAssetEntryLength;
        fuzz::require(page.title.size() <= 21);
        for (const std::string& entry : page.entries) fuzz::require(entry.size() <= limit);
    }
    CategoryNames names = readCategoryNames(categories);
    fuzz::require(readCategoryNames(categoryFileText(names)).titles.size() == 14);
    return 0;
}
