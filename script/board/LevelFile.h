#pragma once

#include "script/board/LevelData.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a level file ("leveldata_%03d.json"). Level files come from outside
// (a downloaded package may replace them), so the whole file is checked before
// any board sees it: a bad file throws LevelError and changes nothing.
class LevelFile {
public:
    static std::string fileName(int level);

    // The split of data strings: empty texts between separators count, a
    // leading separator is ignored and a trailing one adds no field.
    static std::vector<std::string> split(std::string_view text, char separator);

    static LevelData parse(const std::string& text, const std::string& name, int columns, int rows);
};
