/*
 * Decodes packaged sprite sheets and judges their pixels, since motion and transparency do not
 * show in the describing files. The first test goes from an animation set to its sheet and frame
 * table, then compares frame rectangles; the second takes rectangles from the indexed plists. Both
 * collect problems and report them together at the end.
 */
#include "DecodedImage.h"
#include "PackagedAssets.h"

#include <fstream>

namespace {

// An animation must move: some frame differs from its first one, and no frame is empty.
TEST_F(PackagedAssets, AnimationsMoveAndShowSomething) {
    std::vector<std::string> problems;
    for (const AnimationSetInfo& set : assets().animationSets()) {
        std::filesystem::path dir = set.file.parent_path();
        DecodedImage page(dir / (set.sheetBase + (set.isCat ? ".cat" : ".png")));
        std::ifstream tableFile(dir / (set.sheetBase + ".json"));
        // With exceptions turned off, an unopened or malformed table comes back as a discarded
        // value, which the next check turns into a reported problem.
        nlohmann::json table = nlohmann::json::parse(tableFile, nullptr, false);
        if (!page.valid() || table.is_discarded()) {
            problems.push_back(set.file.filename().string() + ": sheet not readable");
            continue;
        }
        auto frames = readFrameTable(table);
        for (const AnimationInfo& a : set.animations) {
            // Frames are numbered from 1, so "drop" starts at "drop_1.png"; at() throws when the
            // table lacks the name.
            auto frame = [&](int i) { return frames.at(a.name + "_" + std::to_string(i) + ".png"); };
            if (a.frameCount < 2) {
                problems.push_back(a.name + ": a single frame");
                continue;
            }
            bool moves = false;
            for (int i = 1; i <= a.frameCount; ++i) {
                if (page.blank(frame(i))) problems.push_back(a.name + ": frame " + std::to_string(i) + " is empty");
                // Once a difference is found the pixel comparison is skipped, while the emptiness
                // check still runs for the remaining frames.
                moves = moves || (i > 1 && !page.samePixels(frame(1), frame(i)));
            }
            if (!moves) problems.push_back(a.name + ": every frame is the same picture");
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

// These sheets are loaded without alpha (24 bits a pixel): any transparency would turn black on screen.
TEST_F(PackagedAssets, SheetsLoadedWithoutAlphaAreOpaque) {
    std::vector<std::string> problems;
    int checked = 0;
    for (const SheetInfo& s : assets().sheets()) {
        std::string name = s.plist.filename().string();
        if (name != "loading.plist" && name != "scene1.plist") continue;
        ++checked;
        DecodedImage page(s.plist.parent_path() / s.texture);
        ASSERT_TRUE(page.valid()) << s.texture;
        for (const auto& [frame, rect] : s.frames) {
            if (!page.opaque(rect)) problems.push_back(name + ": " + frame + " has transparent pixels");
        }
    }
    // Without this count the test would pass with nothing checked if the two plists were not
    // indexed.
    EXPECT_EQ(checked, 2);
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

}  // namespace
