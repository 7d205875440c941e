/*
 * Checks the masked progress bar in two ways: by the placement of its mask sprite or radial timer,
 * and by pixels read back from a headless renderer. The background is solid blue and the bar solid
 * red, so one pixel tells which of them shows at a point. The mask hides the part of the bar that
 * it covers, so its edge moves away from the filled side as progress grows. Progress goes in as a
 * percentage and is read back as a fraction from 0 to 1.
 */
#include "engine/ui/XMaskProgressBar.h"

#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/CommonPlacement.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

namespace {

using platform::Vec2;

// Fills the frame with one opaque colour, so a probe gives the same answer anywhere inside it.
void addFrame(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    platform::SpriteFrameCache::instance().addSpriteFrame(
        platform::SpriteFrame::create(platform::Texture::fromSurface(surface),
                                      {0, 0, static_cast<float>(w), static_cast<float>(h)}),
        name);
}

class XMaskProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director::instance().reset();
        UiLayoutParser::MinScale = 1;
        addFrame("barBg.png", 100, 40, 0, 0, 255);
        addFrame("bar.png", 100, 40, 255, 0, 0);
        addFrame("barMask.png", 100, 40, 255, 255, 255);
    }
    void TearDown() override
    {
        for (const char* frame : {"barBg.png", "bar.png", "barMask.png"})
            platform::SpriteFrameCache::instance().removeSpriteFrameByName(frame);
    }
    XMaskProgressBarPtr make(int dir) { return XMaskProgressBar::create("barBg.png", "bar.png", "barMask.png", dir); }

    // Red where the bar shows, blue where only the background does; the bar is centred at (60, 30).
    std::string shown(const XMaskProgressBarPtr& bar, const std::vector<Vec2>& probes)
    {
        platform::NodePtr root = platform::Node::create();
        // The 100 x 40 bar then covers x 10 to 110 and y 10 to 50 of the 120 x 60 canvas, so
        // subtract 10 from a probe to get the bar's own coordinates.
        bar->setPosition(60, 30);
        root->addChild(bar);
        auto renderer = platform::Renderer::createHeadless(120, 60);
        renderer->drawFrame(root.get());
        std::string colours;
        for (Vec2 p : probes) {
            platform::Color4B pixel = renderer->readPixel(static_cast<int>(p.x), static_cast<int>(p.y)).value();
            colours += pixel.r > 200 ? 'R' : (pixel.b > 200 ? 'B' : '?');
        }
        // Detached so that the same bar can be put under a new root by a later call.
        bar->removeFromParent();
        return colours;
    }
};

TEST_F(XMaskProgressBarTest, TheMaskFollowsTheProgressInEveryDirection)
{
    struct Case { int dir; Vec2 anchor; Vec2 position; float rotation; };
    // At 25 percent in direction 0 the mask's left edge stands at x 25 and hides everything to the
    // right of it. Direction 1 mirrors this: the right edge stands at 75 and the last quarter
    // shows. Directions 2 and 3 do the same from the top and the bottom, with edges at y 30 and
    // 10, and 4 to 7 turn the mask by 45 degrees.
    const Case cases[] = {
        {0, {0, 0.5f}, {25, 20}, 0},     {1, {1, 0.5f}, {75, 20}, 0},    {2, {0.5f, 1}, {50, 30}, 0},
        {3, {0.5f, 0}, {50, 10}, 0},     {4, {0.5f, 1}, {50, 40}, 45},   {5, {0.5f, 1}, {50, 40}, -45},
        {6, {0.5f, 0}, {50, 0}, 45},     {7, {0.5f, 0}, {50, 0}, -45},
    };
    for (const Case& c : cases) {
        XMaskProgressBarPtr bar = make(c.dir);
        bar->setProgress(25);
        const platform::SpritePtr& mask = bar->getMaskSprite();
        EXPECT_EQ(mask->getAnchorPoint(), c.anchor) << c.dir;
        EXPECT_EQ(mask->getPosition(), c.position) << c.dir;
        EXPECT_FLOAT_EQ(mask->getRotation(), c.rotation) << c.dir;
        EXPECT_EQ(Common::getSpriteSize(*mask), platform::Size(200, 40)) << "twice the bar's width";
    }
    XMaskProgressBarPtr radial = make(XMaskProgressBar::PROGRESSBAR_PROGRESSTIMER_RADIAL);
    // The timer holds the part still missing, 100 minus the progress, so a new bar at 0 starts at
    // 100 and a progress of 25 leaves 75.
    EXPECT_FLOAT_EQ(radial->getTimer()->getPercentage(), 100);
    radial->setProgress(25);
    EXPECT_FLOAT_EQ(radial->getTimer()->getPercentage(), 75);
    EXPECT_TRUE(radial->getTimer()->isReverseDirection());
}

TEST_F(XMaskProgressBarTest, RevealsTheRightPartOfThePicture)
{
    XMaskProgressBarPtr left = make(0);
    left->setProgress(25);
    // x 12 and 30 lie in the left quarter of the bar (10..110), x 60 and 100 do not.
    EXPECT_EQ(shown(left, {{12, 30}, {30, 30}, {40, 30}, {100, 30}}), "RRBB");
    XMaskProgressBarPtr bottom = make(3);
    bottom->setProgress(25);
    // y counts upwards: a quarter of the height of 40 is 10, so the bar shows from y 10 to 20 and
    // only the first two probes lie in it.
    EXPECT_EQ(shown(bottom, {{60, 12}, {60, 18}, {60, 25}, {60, 48}}), "RRBB");
    XMaskProgressBarPtr full = make(1);
    // More than 100 is held at 100, so both ends of the bar show.
    full->setProgress(150);
    EXPECT_EQ(shown(full, {{12, 30}, {108, 30}}), "RR");
}

TEST_F(XMaskProgressBarTest, ClampsAndCallsBack)
{
    XMaskProgressBarPtr bar = make(0);
    std::string calls;
    // One callback runs per call: the first when the bar is full, the second for progress below
    // that, even when the value had to be raised to 0.
    bar->setCallback([&] { calls += "full;"; }, [&] { calls += "percent;"; });
    bar->setProgress(150);
    EXPECT_EQ(bar->getProgress(), 1);
    bar->setProgress(-10);
    EXPECT_EQ(bar->getProgress(), 0);
    EXPECT_EQ(calls, "full;percent;");
}

TEST_F(XMaskProgressBarTest, ResizingShowsTheBarEmptyUntilTheNextProgress)
{
    UiLayoutParser::MinScale = 0.5;
    XMaskProgressBarPtr bar = make(0);
    bar->setProgress(60);
    bar->setSize(200, 40);
    // The size is given in design units: (200, 40) at a MinScale of 0.5 becomes 100 x 20.
    EXPECT_EQ(bar->getContentSize(), platform::Size(100, 20));
    // The mask is back at its place for progress 0, covering the whole bar. Callers have to set
    // the progress again after a resize, which here puts the edge at 60 percent of 100.
    EXPECT_EQ(bar->getMaskSprite()->getPosition(), Vec2(0, 10));
    EXPECT_EQ(Common::getSpriteSize(*bar->getMaskSprite()), platform::Size(200, 20));
    bar->setProgress(60);
    EXPECT_FLOAT_EQ(bar->getMaskSprite()->getPositionX(), 60);
}

}  // namespace
