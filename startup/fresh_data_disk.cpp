/*
 * Lays both kinds of data files into a directory that has neither. Everything that can fail
 * without writing, the look at the directory and the reading of the category list, comes before
 * the one call that creates files.
 */
#include "startup/fresh_data_disk.h"

#include <fstream>
#include <iterator>

#include "platform/data_disk.h"

namespace homefin {

const std::vector<std::string>& freshDataDiskFiles() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = dataDiskFileNames(DataDiskType::Transaction);
        for (const std::string& name : dataDiskFileNames(DataDiskType::AssetLiability))
            all.push_back(name);
        return all;
    }();
    return names;
}

std::string createFreshDataDisk(const std::filesystem::path& directory,
                                const std::filesystem::path& categoryTemplate) {
    std::string problem;
    // One file of either kind is enough to stop, and that counts as success: the caller gets ""
    // and nothing is written.
    for (DataDiskType type : {DataDiskType::Transaction, DataDiskType::AssetLiability})
        if (!dataDiskFilesPresent(directory, type, problem).empty())
            return "";  // a data disk already: leave it alone
    if (!problem.empty()) return problem;

    std::ifstream in(categoryTemplate, std::ios::binary);
    if (!in) return "the category list " + categoryTemplate.string() + " is missing";
    std::string categories{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::vector<DataDiskFile> files = dataDiskFiles(DataDiskType::Transaction, categories);
    for (DataDiskFile& file : dataDiskFiles(DataDiskType::AssetLiability))
        files.push_back(std::move(file));
    return createDataDiskFiles(directory, files);
}

}  // namespace homefin
