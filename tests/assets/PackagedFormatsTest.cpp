/*
 * Checks the packaged asset folder: sheets and their textures, animation frames, images, sounds,
 * particle definitions and bitmap fonts. The PackagedAssets tests take their lists from the shared
 * assets() index, and those that look into files gather each violation as a line of text and
 * assert at the end that the list is empty, so one run reports all the broken files and not just
 * the first. Minimum counts beside some checks stop a test from passing because there was nothing
 * to look at. The last test stands apart: it runs the art generator twice and compares the bytes
 * it wrote.
 */
#include "AssetFormats.h"
#include "PackagedAssets.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using AssetFormats::pngSize;

// The right and bottom edges may touch the page border: on a page 64 wide, x 48 with w 16 ends at
// 64 and passes, while x 49 ends at 65 and fails. Zero and negative sizes fail, so this suits
// sheet frames but not font glyphs, which have their own check further down.
bool inside(const FrameRect& r, const AssetFormats::ImageSize& page) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= page.width && r.y + r.h <= page.height;
}

TEST_F(PackagedAssets, EveryIndexedFileIsReadable) {
    EXPECT_TRUE(assets().unreadable().empty()) << listing(assets().unreadable());
    // These are lower bounds, so adding sheets or sets does not touch this test, while an index
    // that finds fewer than before fails it.
    EXPECT_GE(assets().sheets().size(), 11u);
    EXPECT_GE(assets().animationSets().size(), 14u);
}

TEST_F(PackagedAssets, SheetTexturesExistAndHoldEveryFrame) {
    std::vector<std::string> problems;
    for (const SheetInfo& s : assets().sheets()) {
        // The texture name is resolved against the folder of the plist that names it, so a sheet
        // and its texture have to be packaged together.
        auto page = pngSize(s.plist.parent_path() / s.texture);
        // Without a page there is no size to hold the frames against, so the rest of this sheet is
        // skipped and the loop goes on to the next one.
        if (!page) {
            problems.push_back(s.plist.filename().string() + ": texture '" + s.texture + "' missing or not PNG");
            continue;
        }
        if (s.frames.empty()) problems.push_back(s.plist.filename().string() + ": no frames");
        for (const auto& [name, r] : s.frames) {
            if (!inside(r, *page)) problems.push_back(s.plist.filename().string() + ": " + name + " outside its page");
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

TEST_F(PackagedAssets, AnimationFramesExistInTheirSheets) {
    std::vector<std::string> problems;
    for (const AnimationSetInfo& set : assets().animationSets()) {
        std::string setName = set.file.filename().string();
        fs::path dir = set.file.parent_path();
        // The image and the frame table share one base name and lie beside the set file. For a
        // base "hero" that is hero.cat or hero.png, depending on isCat, and hero.json in both
        // cases.
        auto page = pngSize(dir / (set.sheetBase + (set.isCat ? ".cat" : ".png")));
        std::ifstream tableFile(dir / (set.sheetBase + ".json"));
        // The last argument turns parse exceptions off. A missing file or broken JSON then gives a
        // discarded value, which is reported below, instead of a throw that would end the test and
        // hide the remaining sets.
        nlohmann::json table = nlohmann::json::parse(tableFile, nullptr, false);
        if (!page || table.is_discarded()) {
            problems.push_back(setName + ": sheet image or frame table of '" + set.sheetBase + "' missing");
            continue;
        }
        auto frames = readFrameTable(table);
        if (set.animations.empty()) problems.push_back(setName + ": no animations");
        for (const AnimationInfo& a : set.animations) {
            // A frameCount below 1 has to be reported here, because the frame loop below would
            // then run zero times and find nothing wrong.
            if (a.frameCount < 1 || a.fps <= 0) problems.push_back(setName + ": " + a.name + " has no frames or no fps");
            for (int i = 1; i <= a.frameCount; ++i) {
                // Frame names count from 1 without padding: an animation "walk" with frameCount 3
                // needs walk_1.png, walk_2.png and walk_3.png in the table.
                std::string frame = a.name + "_" + std::to_string(i) + ".png";
                auto it = frames.find(frame);
                if (it == frames.end()) problems.push_back(setName + ": frame " + frame + " not in its table");
                else if (!inside(it->second, *page)) problems.push_back(setName + ": frame " + frame + " outside its page");
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

TEST_F(PackagedAssets, AnimationNamesAreUniqueAcrossSets) {
    std::map<std::string, std::string> owner;
    std::vector<std::string> problems;
    for (const AnimationSetInfo& set : assets().animationSets()) {
        for (const AnimationInfo& a : set.animations) {
            // emplace leaves an existing entry alone when the name is taken, so it->second still
            // holds the first set that used it and the message can name both. A name repeated
            // within one set is caught too, with the same file named twice.
            auto [it, fresh] = owner.emplace(a.name, set.file.filename().string());
            if (!fresh) problems.push_back(a.name + " in " + it->second + " and " + set.file.filename().string());
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

TEST_F(PackagedAssets, EveryImageIsPng) {
    std::vector<std::string> problems;
    // Files ending in .cat are held to the same PNG check as .png files: the extension differs,
    // the required content does not.
    for (const char* ext : {".png", ".cat"}) {
        for (const auto& p : assets().filesWithExtension(ext)) {
            if (!pngSize(p)) problems.push_back(p.string());
        }
    }
    EXPECT_TRUE(problems.empty()) << "not PNG:" << listing(problems);
}

TEST_F(PackagedAssets, SoundsAreWellFormed) {
    std::vector<std::string> problems;
    auto wavs = assets().filesWithExtension(".wav");
    auto oggs = assets().filesWithExtension(".ogg");
    for (const auto& p : wavs) {
        // An empty reason means the file passed; otherwise its text goes into the report after the
        // file name.
        if (auto why = AssetFormats::wavProblem(p); !why.empty()) problems.push_back(p.filename().string() + ": " + why);
    }
    for (const auto& p : oggs) {
        if (auto why = AssetFormats::oggProblem(p); !why.empty()) problems.push_back(p.filename().string() + ": " + why);
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
    EXPECT_GE(wavs.size(), 40u);
    // The wav count is a floor but the ogg count is exact, so adding or removing an ogg file means
    // changing this number as well.
    EXPECT_EQ(oggs.size(), 2u);
}

TEST_F(PackagedAssets, ParticleDefinitionsAreComplete) {
    const char* keys[] = {"emitterType", "maxParticles", "duration", "particleLifespan", "startParticleSize",
                          "finishParticleSize", "angle", "speed", "gravityx", "gravityy", "maxRadius", "minRadius",
                          "blendFuncSource", "blendFuncDestination", "startColorRed", "startColorAlpha",
                          "finishColorAlpha", "sourcePositionVariancex", "textureFileName"};
    std::vector<std::string> problems;
    auto files = assets().filesWithExtension(".plist");
    int particles = 0;
    for (const auto& p : files) {
        // Sheets use the .plist extension too, so the folder name picks out the particle files.
        // Only the immediate parent folder is compared, so a file in a subfolder of particles
        // would be passed over.
        if (p.parent_path().filename() != "particles") continue;
        ++particles;
        pugi::xml_document doc;
        if (!doc.load_file(p.c_str())) {
            problems.push_back(p.filename().string() + ": not XML");
            continue;
        }
        std::map<std::string, std::string> values;
        pugi::xml_node dict = doc.child("plist").child("dict");
        // A plist dict is a flat run of siblings, each key element followed by its value element:
        // <key>angle</key><real>90</real> stores "90" under "angle". pugixml drops whitespace
        // between elements by default, so the next sibling is the value and not a line break. A
        // missing plist or dict gives null nodes and an empty map, and each required key is then
        // reported as absent.
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) values[k.text().get()] = k.next_sibling().text().get();
        // Presence is checked before the values are read, because operator[] in the lines below
        // inserts an empty string for an absent key and count() would then find it.
        for (const char* key : keys) {
            if (!values.count(key)) problems.push_back(p.filename().string() + ": no " + key);
        }
        if (values["emitterType"] != "0" && values["emitterType"] != "1") problems.push_back(p.filename().string() + ": bad emitterType");
        // atof turns an empty or non-numeric text into 0, so such a value is reported here as
        // well.
        if (std::atof(values["maxParticles"].c_str()) < 1) problems.push_back(p.filename().string() + ": no particles");
        // Sizes and the end radius are lengths, or -1 for "the end equals the start".
        for (const char* key : {"startParticleSize", "finishParticleSize", "minRadius"}) {
            double v = std::atof(values[key].c_str());
            // -1 is exact in floating point, so the comparison is reliable: "-1" and "-1.0" pass,
            // "-0.5" is reported. An absent key reads as 0 and passes here, having been reported
            // above.
            if (v < 0 && v != -1) problems.push_back(p.filename().string() + ": " + key + " negative but not the -1 marker");
        }
        // The texture is looked up by name through the asset index, not in the folder of the plist
        // as it is for sheets.
        auto texture = assets().find(values["textureFileName"]);
        if (!texture || !pngSize(*texture)) problems.push_back(p.filename().string() + ": texture does not resolve");
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
    EXPECT_GE(particles, 24);
}

// The text BMFont format: info/common/page/chars lines, one char line per glyph, glyphs inside the page.
TEST_F(PackagedAssets, BitmapFontsAreCompleteAndInsideTheirPages) {
    std::vector<std::string> problems;
    auto fonts = assets().filesWithExtension(".fnt");
    // Matches key=value fields whose value is a quoted text or a run of digits, minus signs and
    // commas. The line page id=0 file="a.png" gives id as 0 and file as "a.png" with its quotes
    // still on; the comma lets lists such as padding=0,0,0,0 through as one value.
    const std::regex field(R"((\w+)=("[^"]*"|[-\d,]+))");
    for (const auto& p : fonts) {
        std::ifstream in(p);
        std::string line, pageFile;
        // declared starts at -1, so a file with no chars line fails the count comparison even when
        // it has no glyphs either.
        int scaleW = 0, scaleH = 0, declared = -1;
        // A set keeps distinct codes only, so a repeated char line shows up as a wrong count: 95
        // declared and 95 lines with one id used twice leave 94 codes.
        std::set<int> codes;
        std::vector<FrameRect> rects;
        while (std::getline(in, line)) {
            std::map<std::string, std::string> f;
            for (std::sregex_iterator it(line.begin(), line.end(), field), end; it != end; ++it) f[(*it)[1]] = (*it)[2];
            // The tag is the whole word before the first space, which keeps the chars line apart
            // from the char lines.
            std::string tag = line.substr(0, line.find(' '));
            if (tag == "common") scaleW = std::stoi(f["scaleW"]), scaleH = std::stoi(f["scaleH"]);
            // Cuts off the two quotes the pattern kept: "a.png" with quotes is 7 characters, and 5
            // characters from position 1 give a.png.
            if (tag == "page") pageFile = f["file"].substr(1, f["file"].size() - 2);
            if (tag == "chars") declared = std::stoi(f["count"]);
            if (tag == "char") {
                codes.insert(std::stoi(f["id"]));
                rects.push_back({std::stoi(f["x"]), std::stoi(f["y"]), std::stoi(f["width"]), std::stoi(f["height"])});
            }
        }
        std::string name = p.filename().string();
        auto page = pngSize(p.parent_path() / pageFile);
        if (!page) {
            problems.push_back(name + ": page '" + pageFile + "' missing");
            continue;
        }
        if (page->width != scaleW || page->height != scaleH) problems.push_back(name + ": page size differs from scaleW/scaleH");
        if (declared != int(codes.size())) problems.push_back(name + ": chars count does not match its char lines");
        // Codes 32 to 126 are the printable ASCII characters, space included.
        for (int c = 32; c < 127; ++c) {
            if (!codes.count(c)) problems.push_back(name + ": no glyph for code " + std::to_string(c));
        }
        for (const FrameRect& r : rects) {
            // Unlike inside(), this lets a glyph of zero width or height through, as a space may
            // have no pixels.
            if (r.x < 0 || r.y < 0 || r.x + r.w > page->width || r.y + r.h > page->height) problems.push_back(name + ": glyph outside page");
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
    EXPECT_FALSE(fonts.empty());
}

// The generators must give the same bytes for the same input, or every build would repackage everything.
TEST(AssetGenerator, WritesTheSameBytesTwice) {
    fs::path base = fs::path(VEMKO_BINARY_DIR) / "tests" / "assets" / "determinism";
    // Clears what an earlier, interrupted run may have left, so the comparison cannot read old
    // files.
    fs::remove_all(base);
    for (const char* run : {"a", "b"}) {
        // Both paths are quoted so that spaces in the build folder do not split the command. Each
        // run writes to its own folder, a or b.
        std::string command = std::string("\"") + VEMKO_ARTGEN + "\" sheet gridornament1 \"" + (base / run).string() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const char* file : {"gridornament1.cat", "gridornament1.plist", "gridornament1.json"}) {
        EXPECT_EQ(AssetFormats::readFile(base / "a" / file), AssetFormats::readFile(base / "b" / file)) << file;
        // Two empty results would compare equal, so one side must also have content; given the
        // equality above, that covers the other side.
        EXPECT_FALSE(AssetFormats::readFile(base / "a" / file).empty()) << file;
    }
    fs::remove_all(base);
}

}  // namespace
