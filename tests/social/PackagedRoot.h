#pragma once

#include "platform/services/FileUtils.h"

#include <filesystem>
#include <string>

// Moves the resource root into a folder of the test's own that holds a copy of the built game's
// packaged documents, so that a test can write the desktop's test answers beside them; pictures,
// layouts and levels still come from the built data through the search paths.
inline void usePackagedRootIn(const std::filesystem::path& folder)
{
    const std::filesystem::path built = VEMKO_ASSET_DIR;
    const std::filesystem::path packaged = folder / "packaged";
    std::filesystem::create_directories(packaged / "hd");
    for (const auto& entry : std::filesystem::directory_iterator(built / "hd"))
        if (entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), packaged / "hd" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    auto& files = platform::FileUtils::instance();
    files.setResourceRoot(packaged.string() + "/");
    const std::string root = built.string() + "/";
    files.setSearchPaths({root + "hd", root + "scene", root + "leveldata", root + "particles"});
}
