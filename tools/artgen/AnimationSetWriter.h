#pragma once

#include "tools/artgen/AnimationDef.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Writes an animation set: the set file (JSON: file, animations) and its sheet "<sheetBase>.png" with a list-form
// frame table "<sheetBase>.json" whose frames are named "<animation>_<n>.png", n from 1.
class AnimationSetWriter {
public:
    static void write(const std::filesystem::path& dir, const std::string& setFileName, const std::string& sheetBase,
                      const std::vector<AnimationDef>& animations);
};

}  // namespace artgen
