#pragma once

#include "tools/artgen/AnimationDef.h"

#include <string>
#include <vector>

namespace artgen {

struct AnimationSet {
    std::string fileName;   // "normal_chess.a2", "chesslight.json", ...
    std::string sheetBase;  // its sheet: "<sheetBase>.png" and "<sheetBase>.json"
    std::vector<AnimationDef> animations;
};

// Every animation set the game loads: the board batches (".a2") and the single-animation files (".json").
class AnimationCatalog {
public:
    static std::vector<std::string> setNames();
    static AnimationSet set(const std::string& fileName);
};

}  // namespace artgen
