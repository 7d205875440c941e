#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// The game's sound effects (".wav") and its two music loops (".ogg"), all synthesised.
class SoundCatalog {
public:
    static std::vector<std::string> effectNames();  // file names under "music/"
    static void writeEffects(const std::filesystem::path& musicDir);
    static void writeMusic(const std::filesystem::path& musicDir);
};

}  // namespace artgen
