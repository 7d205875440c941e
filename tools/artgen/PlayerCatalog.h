#pragma once

#include <filesystem>

namespace artgen {

// The packaged virtual players of the rank strip ("localVirtualPlayer.json"): names, ids and pictures
// (PNG bytes in Base64), so the strip has company while the player is offline.
class PlayerCatalog {
public:
    static void write(const std::filesystem::path& outFile);
};

}  // namespace artgen
