/*
 * Offers two ways to read a file by name, one through the search paths and one confined to the
 * packaged root.
 */
#include "script/shell/ShellFiles.h"

#include "platform/services/FileUtils.h"

namespace ShellFiles {

std::optional<std::string> readThroughSearchPaths(const std::string& fileName) {
    return platform::FileUtils::instance().getDataFromFile(fileName);
}

std::optional<std::string> readPackaged(const std::string& fileName) {
    if (!platform::FileUtils::isSafeRelativeName(fileName)) return std::nullopt;
    auto& files = platform::FileUtils::instance();
    const std::string& root = files.getResourceRoot();
    for (const auto folder : CONTENT_FOLDERS) {
        // The first folder that yields the file wins, so a copy in hd hides one of the same name
        // in scene.
        if (auto data = files.getDataFromFile(root + std::string(folder) + "/" + fileName)) return data;
    }
    // As with the search paths, the packaged root itself closes the list.
    return files.getDataFromFile(root + fileName);
}

}  // namespace ShellFiles
