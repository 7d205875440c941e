/*
 * Checks loading of animation sets, storing of sheet frames and scaling of particle lengths. The
 * animation tests read files generated once for the suite: a set file names a sheet, whose table
 * gives the frames from which the loader builds entries in the AnimationCache. The frame-storage
 * test parses the same table directly, and the particle test needs no files. The loader and caches
 * are singletons, so what one test loads is still there for the next.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "engine/ui/XBatchRender.h"
#include "engine/ui/XParticleSystemQuad.h"
#include "platform/render/AnimationCache.h"
#include "platform/services/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Frames are named after their animation plus a number from 1. glow_1 is both rotated and trimmed,
// so that one entry exercises the exchanged sides and the offset.
const char* kFrameTable = R"({"frames":[
  {"filename":"spin_1.png","frame":{"x":0,"y":0,"w":16,"h":16},"rotated":false,
   "spriteSourceSize":{"x":0,"y":0,"w":16,"h":16},"sourceSize":{"w":16,"h":16}},
  {"filename":"spin_2.png","frame":{"x":16,"y":0,"w":16,"h":16},"rotated":false,
   "spriteSourceSize":{"x":0,"y":0,"w":16,"h":16},"sourceSize":{"w":16,"h":16}},
  {"filename":"spin_3.png","frame":{"x":32,"y":0,"w":16,"h":16},"rotated":false,
   "spriteSourceSize":{"x":0,"y":0,"w":16,"h":16},"sourceSize":{"w":16,"h":16}},
  {"filename":"glow_1.png","frame":{"x":48,"y":0,"w":40,"h":60},"rotated":true,
   "spriteSourceSize":{"x":0,"y":0,"w":6,"h":16},"sourceSize":{"w":16,"h":16}}]})";

class AnimationLoadingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = fs::temp_directory_path() / ("vemko-anim-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The sheet's pixels are not examined; it just has to be large enough for the frames in
        // the table, of which glow_1 reaches furthest.
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(sheet, (folder / "fx.png").c_str());
        SDL_FreeSurface(sheet);
        std::ofstream(folder / "fx.json") << kFrameTable;
        // glow is listed first and has no showtime, which lets the load test check the sorting by
        // frame count and the endless loop.
        std::ofstream(folder / "fx.a2") << R"({"file":"fx","animations":[
            {"name":"glow","framecount":1,"fps":1,"width":16,"height":16},
            {"name":"spin","framecount":3,"fps":4,"width":32,"height":40,"showtime":1.5}]})";
        // The table has no frames called spinMore_1 to spinMore_4, so this set cannot be built.
        std::ofstream(folder / "broken.a2") << R"({"file":"fx","animations":[
            {"name":"spinMore","framecount":4,"fps":10,"width":32,"height":32}]})";
        platform::FileUtils::instance().addSearchPath(folder.string(), true);
    }
    static void TearDownTestSuite()
    {
        platform::FileUtils::instance().removeSearchPath(folder.string());
        fs::remove_all(folder);
        // The cache would otherwise keep this suite's animations for other suites in the process.
        platform::AnimationCache::instance().removeAll();
    }
    static inline fs::path folder;
};

TEST_F(AnimationLoadingTest, LoadsASetOnceAndScalesItsSizes)
{
    // Set before the first load, because sizes are scaled while a set is read: 32x40 becomes
    // 16x20.
    UiLayoutParser::MinScale = 0.5;
    XBatchAnimationLoader& loader = XBatchAnimationLoader::instance();
    platform::SpriteBatchNodePtr batch = loader.load("fx.a2");
    ASSERT_TRUE(batch);
    EXPECT_EQ(loader.load("fx.a2"), batch);
    // Forcing skips the recorded set, so a new batch node is returned; the records read below come
    // from this latest load.
    EXPECT_NE(loader.load("fx.a2", nullptr, true), batch) << "forced: read and registered anew";
    const auto* infos = loader.getSetInfo("fx.a2");
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 2u);
    EXPECT_EQ((*infos)[0].name, "spin") << "largest frame count first";
    EXPECT_EQ((*infos)[0].width, 16);
    EXPECT_EQ((*infos)[0].height, 20);
    platform::AnimationPtr spin = platform::AnimationCache::instance().getAnimation("spin");
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->getFrames().size(), 3u);
    // Three frames at 4 fps take 0.75 s, and 1.5 / 0.75 + 1 = 3. Without a showtime the loop count
    // is -1.
    EXPECT_EQ(spin->getLoops(), 3) << "1.5 s shown / 0.75 s a run, plus one";
    EXPECT_EQ(spin->getDisplaySize(), platform::Size(16, 20));
    EXPECT_EQ(platform::AnimationCache::instance().getAnimation("glow")->getLoops(), -1);
    loader.changeAnimationFPS("spin", 20);
    // 1 / 20 = 0.05 s a frame, changed on the cached animation that spin already points to.
    EXPECT_DOUBLE_EQ(spin->getDelayPerUnit(), 0.05);
    EXPECT_EQ(loader.getAnimationInfoByName("spin")->fps, 4) << "the record keeps its fps";
}

// A failed load leaves no record, so the next call reads the file again and throws again; it does
// not return a half-built set.
TEST_F(AnimationLoadingTest, ASetWithAMissingFrameIsNotRecorded)
{
    XBatchAnimationLoader& loader = XBatchAnimationLoader::instance();
    EXPECT_THROW(loader.load("broken.a2"), std::runtime_error);
    EXPECT_EQ(loader.getSetInfo("broken.a2"), nullptr);
    EXPECT_THROW(loader.load("broken.a2"), std::runtime_error) << "read again";
    EXPECT_THROW(loader.load("absent.a2"), std::runtime_error);
}

TEST(XBatchRenderTest, StoresRectanglesAndOffsetsByKey)
{
    XBatchRender& render = XBatchRender::instance();
    render.addFrames(nlohmann::json::parse(kFrameTable), "p");
    // The table gives 40x60 for the rotated frame, and the stored rectangle has the sides swapped
    // to 60x40.
    EXPECT_EQ(render.getTextureRect("glow_1.png", "p"), platform::Rect(48, 0, 60, 40)) << "rotated: exchanged";
    EXPECT_EQ(render.isRotated("glow_1.png", "p"), true);
    // The offset runs from the centre of the full image to the centre of the trimmed part: 0 + 6/2
    // - 16/2 = -5 across, and 0 down because the full height is kept.
    EXPECT_EQ(render.getTextureOffset("glow_1.png", "p"), platform::Vec2(-5, 0)) << "trimmed on its right by 10";
    EXPECT_EQ(render.getTextureOffset("spin_1.png", "p"), platform::Vec2(0, 0));
    EXPECT_EQ(render.getTextureSourceSize("spin_2.png", "p"), platform::Size(16, 16));
    // The key is part of the lookup, so a frame stored under "p" is not found under another key.
    EXPECT_EQ(render.getTextureRect("spin_1.png", "other"), std::nullopt);
    EXPECT_EQ(XBatchRender::makeCacheKey("a.png", "p"), "a.png_p");
}

// Lengths are multiplied by the factor, but kEqualsStart is a marker, not a length. Scaling it
// would turn "same as the start" into an ordinary number.
TEST(ParticleLengthTest, LengthsFollowTheLayoutScaleAndMarkersStay)
{
    using Definition = platform::ParticleDefinition;
    Definition gravity;
    gravity.gravityY = -100;
    gravity.speed = 80;
    gravity.startSize = 30;
    gravity.endSize = Definition::kEqualsStart;
    gravity.positionVarianceX = 10;
    gravity.angle = 90;
    XParticleSystemQuad::scaleLengths(gravity, 0.5);
    EXPECT_EQ(gravity.gravityY, -50);
    EXPECT_EQ(gravity.speed, 40);
    EXPECT_EQ(gravity.startSize, 15);
    EXPECT_EQ(gravity.endSize, Definition::kEqualsStart);
    EXPECT_EQ(gravity.positionVarianceX, 5);
    EXPECT_EQ(gravity.angle, 90) << "angles are left alone";

    Definition radius;
    // The emitter mode decides which fields count as lengths: here the radii are scaled, 100 to
    // 50, while sizes are scaled in both modes.
    radius.mode = Definition::EmitterMode::Radius;
    radius.startRadius = 100;
    radius.endRadius = Definition::kEqualsStart;
    radius.endSize = 40;
    radius.speed = 80;
    XParticleSystemQuad::scaleLengths(radius, 0.5);
    EXPECT_EQ(radius.startRadius, 50);
    EXPECT_EQ(radius.endRadius, Definition::kEqualsStart);
    EXPECT_EQ(radius.endSize, 20);
    EXPECT_EQ(radius.speed, 80) << "speed is a gravity-mode length";
}

}  // namespace
