#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// One font name the game uses and the Debian TrueType file behind it: "arial" -> "arial.ttf".
struct FontMapping {
    std::string name;
    std::string ttfFile;  // file in the DejaVu folder
};

// A bitmap font baked from a mapped font: "<name>_<size>.fnt" in a folder under the output folder.
struct BitmapFontDef {
    std::string name;
    int size;
    std::string folder;
};

// Copies the TrueType files under the game's font names and bakes BMFont text files with PNG pages.
class FontBaker {
public:
    static std::vector<FontMapping> mappings();
    static std::vector<BitmapFontDef> bitmapFonts();
    static void writeAll(const std::filesystem::path& outDir);
    static void bake(const std::filesystem::path& ttf, const std::string& name, int size,
                     const std::filesystem::path& outDir);
    // A character-atlas picture: the digits 0 to 9 side by side in cells of equal width.
    static void bakeDigits(const std::filesystem::path& ttf, const std::string& fileName, int cellWidth, int cellHeight,
                           unsigned fillRgb, const std::filesystem::path& outDir);
};

}  // namespace artgen
