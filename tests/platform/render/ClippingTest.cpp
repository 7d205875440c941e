/*
 * Draws red content through stencil squares and reads single pixels back to see which side of the
 * stencil stayed visible. makeClip hangs a clip with full-screen content on the scene, addHole
 * puts squares on its stencil node, and render has to run before pixel can show a change. The
 * parameterised cases pair normal and inverted clips with upright and turned squares. The single
 * tests cover overlap, nesting, drawing after a clip and moving the stencil between two frames.
 */
#include "RenderFixture.h"

#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"

namespace platform::testing {
namespace {

// A full-screen red content clipped by stencil squares.
class ClippingTest : public RenderFixture {
 protected:
  ClippingNodePtr makeClip(bool inverted) {
    ClippingNodePtr clip = ClippingNode::create(Node::create());
    clip->setInverted(inverted);
    SpritePtr content = Sprite::createWithTexture(solid(kWidth, kHeight, kRed));
    // No position is set, so the corner anchor is what makes the content cover the screen from the
    // origin.
    content->setAnchorPoint(Vec2{0, 0});
    clip->addChild(content);
    scene_->addChild(clip);
    return clip;
  }

  // A stencil square of `size` centred at (x, y), turned by `degrees`.
  void addHole(const ClippingNodePtr& clip, float x, float y, float size, float degrees = 0) {
    // Textures have whole pixels, so a fractional size is cut: 20.5 would give a 20 px square.
    SpritePtr hole = Sprite::createWithTexture(solid(static_cast<int>(size), static_cast<int>(size), kWhite));
    hole->setAnchorPoint(Vec2{0.5f, 0.5f});
    hole->setPosition(x, y);
    hole->setRotation(degrees);
    clip->getStencil()->addChild(hole);
  }
};

struct Probe {
  int x, y;
  bool red;  // else the black background shows
};

struct ClipCase {
  const char* name;
  bool inverted;
  float degrees;
  std::vector<Probe> probes;
};

class ClipShapes : public ClippingTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipShapes, KeepsOnlyTheRightSideOfTheStencil) {
  const ClipCase& c = GetParam();
  ClippingNodePtr clip = makeClip(c.inverted);
  addHole(clip, 30, 30, 20, c.degrees);
  addHole(clip, 70, 70, 20, c.degrees);
  render();
  for (const Probe& probe : c.probes) {
    EXPECT_TRUE(isColor(pixel(probe.x, probe.y), probe.red ? kRed : kBlack)) << c.name << " at " << probe.x << "," << probe.y;
  }
}

// An upright 20 px square at (30, 30) spans 20..40, so x 38 is inside and 42 outside. Once turned,
// (30, 42) is inside because 12 < 14, while (38, 38) is outside because 8 + 8 > 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipShapes,
    ::testing::Values(
        ClipCase{"normal keeps the inside", false, 0, {{30, 30, true}, {70, 70, true}, {50, 50, false}, {5, 95, false}, {38, 30, true}, {42, 30, false}}},
        ClipCase{"inverted leaves holes", true, 0, {{30, 30, false}, {70, 70, false}, {50, 50, true}, {5, 95, true}, {38, 30, false}, {42, 30, true}}},
        // Turned 45 degrees the squares become diamonds reaching 14 px from their centre.
        ClipCase{"normal rotated", false, 45, {{30, 30, true}, {30, 42, true}, {38, 38, false}, {50, 50, false}}},
        ClipCase{"inverted rotated", true, 45, {{30, 30, false}, {30, 42, false}, {38, 38, true}, {50, 50, true}}}),
    [](const auto& info) { return std::string(info.param.inverted ? "Inverted" : "Normal") + (info.param.degrees != 0 ? "Rotated" : ""); });

// The squares span 25..55 and 35..65, so (45, 45) lies in both. A second half-transparent pass
// there would raise red to about 192, far past the tolerance of 12.
TEST_F(ClippingTest, OverlappingStencilsDoNotDrawTwice) {
  ClippingNodePtr clip = makeClip(false);
  // Child 0 is the red content; holes go to the stencil node and never shift this index.
  clip->getChildren()[0]->setOpacity(128);
  addHole(clip, 40, 40, 30);
  addHole(clip, 50, 50, 30);
  render();
  // Half-transparent red drawn once over black: about 128 red, also where the squares overlap.
  EXPECT_TRUE(isColor(pixel(45, 45), Color4B{128, 0, 0, 255}, 12));
  EXPECT_TRUE(isColor(pixel(30, 30), Color4B{128, 0, 0, 255}, 12));
}

TEST_F(ClippingTest, NestedClipsIntersect) {
  ClippingNodePtr outer = ClippingNode::create(Node::create());
  addHole(outer, 40, 50, 40);  // x 20..60
  ClippingNodePtr inner = makeClip(false);
  // makeClip has already put the clip on the scene; it must come off before outer can take it as a
  // child.
  inner->removeFromParent();
  addHole(inner, 60, 50, 40);  // x 40..80
  outer->addChild(inner);
  scene_->addChild(outer);
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kRed));
  EXPECT_TRUE(isColor(pixel(30, 50), kBlack));
  EXPECT_TRUE(isColor(pixel(70, 50), kBlack));
}

// The clip rectangle that cuts a sprite at an upright hole stays with that sprite.
TEST_F(ClippingTest, WhatIsDrawnAfterAClippedSpriteIsNotClipped) {
  ClippingNodePtr clip = makeClip(true);
  addHole(clip, 30, 30, 20);
  SpritePtr after = Sprite::createWithTexture(solid(kWidth, kHeight, kGreen));
  after->setAnchorPoint(Vec2{0, 0});
  after->setOpacity(128);
  scene_->addChild(after);
  render();
  EXPECT_TRUE(isColor(pixel(30, 30), Color4B{0, 128, 0, 255}, 12));
  // Half-opaque green over the red content leaves 127 red; over the black hole above it leaves
  // none.
  EXPECT_TRUE(isColor(pixel(70, 70), Color4B{127, 128, 0, 255}, 12));
}

TEST_F(ClippingTest, MovedStencilMovesTheHole) {
  ClippingNodePtr clip = makeClip(true);
  addHole(clip, 30, 30, 20);
  render();
  EXPECT_TRUE(isColor(pixel(30, 30), kBlack));
  // The holes are children of the stencil node, so the square moves from x 30 to 70 while the
  // content stays put.
  clip->getStencil()->setPosition(40, 0);
  render();
  EXPECT_TRUE(isColor(pixel(30, 30), kRed));
  EXPECT_TRUE(isColor(pixel(70, 30), kBlack));
}

}  // namespace
}  // namespace platform::testing
