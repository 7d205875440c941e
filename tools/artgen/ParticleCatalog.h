#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Particle definitions in the common particle-designer property-list keys, plus their textures.
class ParticleCatalog {
public:
    static std::vector<std::string> names();     // "bhuan.plist", ...
    static std::vector<std::string> textures();  // "particle_star.png", ...
    static void writeAll(const std::filesystem::path& particleDir);
};

}  // namespace artgen
