/*
 * Checks that a new frame shows the clear colour, blue, wherever its own drawing does not cover
 * it. The previous frame is painted fully red beforehand, so a skipped clear would show up as red.
 * Each case then builds a different scene, and two pixels are read: the middle and the last
 * column, which a backdrop one pixel short leaves open.
 */
#include "RenderFixture.h"

#include "platform/render/Sprite.h"

#include <functional>

namespace platform::testing {
namespace {

// A frame starts from the clear colour, never from what the last frame left, even where the
// clear is left out because a full-screen backdrop overwrites it.
class FrameClearTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    renderer_->setClearColor(kBlue);
    lastFrame_ = backdrop(kRed);
    scene_->addChild(lastFrame_);
    render();
    // Zero tolerance proves that the red frame really was drawn; without it the later checks would
    // prove nothing.
    ASSERT_TRUE(isColor(pixel(50, 50), kRed, 0));
    // The member keeps hold of the sprite, so each case can put it back on the scene.
    lastFrame_->removeFromParent();
  }

  // A picture half the screen's size shown over the whole screen.
  static SpritePtr backdrop(Color4B colour, float widthShown = kWidth) {
    SpritePtr sprite = Sprite::createWithTexture(solid(kWidth / 2, kHeight / 2, colour));
    sprite->setAnchorPoint(Vec2{0, 0});
    // The picture is 50 px wide: 100 / 50 gives scale 2, and 99 / 50 gives 1.98, which leaves
    // column 99 uncovered.
    sprite->setScaleX(widthShown / (kWidth / 2));
    sprite->setScaleY(2);
    return sprite;
  }

  SpritePtr lastFrame_;
};

// Blending needs the blue underneath: green at alpha 128 over blue gives (0, 128, 127), whether
// the alpha comes from the picture or from the sprite's opacity. Over the old red frame the 127
// would land in the red channel instead.
TEST_F(FrameClearTest, WhatTheFirstDrawLeavesShowsTheClearColour) {
  const Color4B translucentGreen{0, 255, 0, 128};
  const struct {
    const char* what;
    std::function<void(Node&)> build;
    Color4B middle;  // at (50, 50)
    Color4B edge;    // at (99, 50)
  } cases[] = {
      {"nothing drawn", [](Node&) {}, kBlue, kBlue},
      {"an opaque backdrop over all of it", [](Node& scene) { scene.addChild(backdrop(kGreen)); }, kGreen, kGreen},
      {"an opaque backdrop a pixel short", [](Node& scene) { scene.addChild(backdrop(kGreen, kWidth - 1)); }, kGreen,
       kBlue},
      {"a translucent backdrop",
       [&](Node& scene) { scene.addChild(backdrop(translucentGreen)); },
       Color4B{0, 128, 127, 255}, Color4B{0, 128, 127, 255}},
      {"an opaque backdrop faded",
       [](Node& scene) {
         SpritePtr faded = backdrop(kGreen);
         faded->setOpacity(128);
         scene.addChild(faded);
       },
       Color4B{0, 128, 127, 255}, Color4B{0, 128, 127, 255}},
      {"a small picture, then an opaque backdrop",
       [](Node& scene) {
         // The backdrop is not the first thing drawn here, and it stops short of column 99, so the
         // clear must still happen.
         SpritePtr small = Sprite::createWithTexture(solid(4, 4, kWhite));
         small->setPosition(10, 10);
         scene.addChild(small);
         scene.addChild(backdrop(kGreen, kWidth - 1));
       },
       kGreen, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the case before built, then repaints red so that the cases do not depend on
    // their order.
    scene_->removeAllChildren();
    scene_->addChild(lastFrame_);
    render();
    lastFrame_->removeFromParent();
    c.build(*scene_);
    render();
    EXPECT_TRUE(isColor(pixel(50, 50), c.middle, 2));
    EXPECT_TRUE(isColor(pixel(99, 50), c.edge, 2));
  }
}

}  // namespace
}  // namespace platform::testing
