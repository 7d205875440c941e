/*
 * Renders the real map scene at two window sizes and fails when the sampled pixels of a saved
 * frame all share one colour. The size parameter feeds both the fixture's window, read during
 * set-up, and the headless renderer, so the two agree. Each scroll is followed by simulated time
 * before its frame is saved and sampled.
 */
#include "MapSceneFixture.h"

#include <SDL.h>

#include <filesystem>

namespace {

// Bottom, middle and top of the map, drawn by the software renderer, kept in the build folder
// for a look. The frames must hold the map's pictures, not a blank screen.
class MapScreenshotTest : public MapSceneTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    platform::Size window() const override { return GetParam(); }
};

TEST_P(MapScreenshotTest, BottomMiddleAndTopOfTheMapDraw)
{
    const platform::Size size = GetParam();
    std::unique_ptr<platform::Renderer> renderer =
        platform::Renderer::createHeadless(static_cast<int>(size.width), static_cast<int>(size.height));
    ASSERT_TRUE(renderer) << SDL_GetError();
    renderer->attachToDirector();
    openLevels(20, 2);
    enterMap();
    run(1);
    const std::filesystem::path folder = std::filesystem::path(VEMKO_BINARY_DIR) / "map-shots";
    std::filesystem::create_directories(folder);
    const std::string tag = std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
    // Highest scroll position: the screen's bottom edge sits here when its top edge meets the
    // map's end.
    const double top = map().mapHeight - Map::screenHeight();
    for (const auto& [name, y] : std::vector<std::pair<std::string, double>>{{"bottom", 0}, {"middle", top / 2}, {"top", top}}) {
        // The table's offset is the negative of the map's y, the inverse of offsetY().
        map().tableView->setContentOffset({0, static_cast<float>(-y)});
        run(0.5);
        const std::filesystem::path shot = folder / ("map-" + name + "-" + tag + ".png");
        ASSERT_TRUE(renderer->saveFrame(shot.string()));
        std::vector<platform::Color4B> samples;
        // Seven points down the diagonal; at 540x960 the first is (67, 120). Starting at 1 and
        // stopping before 8 keeps them off the borders.
        for (int i = 1; i < 8; ++i)
            samples.push_back(*renderer->readPixel(static_cast<int>(size.width * i / 8), static_cast<int>(size.height * i / 8)));
        const bool varied = std::any_of(samples.begin(), samples.end(), [&](const platform::Color4B& c) {
            return c.r != samples[0].r || c.g != samples[0].g || c.b != samples[0].b;
        });
        EXPECT_TRUE(varied) << name << " looks blank";
    }
    renderer->detachFromDirector();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapScreenshotTest, ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920}),
                         [](const ::testing::TestParamInfo<platform::Size>& info) {
                             // The casts drop the decimals, whose dot is not allowed in a test
                             // name.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
