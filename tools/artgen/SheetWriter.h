#pragma once

#include "tools/artgen/Frame.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Which files describe a sheet besides its image.
struct SheetFormat {
    std::string imageExtension = ".png";  // ".cat" images are PNG bytes under another name
    bool plist = true;                    // texture-packer property list "<base>.plist"
    bool listTable = false;               // "<base>.json" with frames as a list (animation sets)
    bool hashTable = false;               // "<base>.json" with frames keyed by name
};

// Packs frames into one page and writes the image and its frame tables.
class SheetWriter {
public:
    static void write(const std::filesystem::path& dir, const std::string& base, const std::vector<Frame>& frames,
                      const SheetFormat& format);
    // A sheet of several pages, each packed into an image of its own: "<base>" is the first, and its
    // property list names the others ("<base>_p2.plist", ...), which the game loads with it. Only
    // for sheets described by a property list alone.
    static void writePages(const std::filesystem::path& dir, const std::string& base,
                           const std::vector<std::vector<Frame>>& pages, const SheetFormat& format);
};

}  // namespace artgen
