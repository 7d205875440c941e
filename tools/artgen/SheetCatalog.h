#pragma once

#include "tools/artgen/Frame.h"
#include "tools/artgen/SheetWriter.h"

#include <string>
#include <vector>

namespace artgen {

struct SheetEntry {
    std::string base;  // file name without extension
    SheetFormat format;
};

// What some sheets are drawn from besides code.
struct SheetInputs {
    std::string mapLayout;  // the map's screen layout: the map pictures follow its level markers
};

// The frame sheets the game loads by name, and the frames each holds.
class SheetCatalog {
public:
    static std::vector<SheetEntry> sheets();
    static std::vector<Frame> frames(const std::string& base, const SheetInputs& inputs = {});
    // The same frames split into the pages they are written on, the sheet's own page first.
    static std::vector<std::vector<Frame>> pages(const std::string& base, const SheetInputs& inputs = {});
};

}  // namespace artgen
