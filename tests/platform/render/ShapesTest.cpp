/*
 * Renders progress timers, nine-slice sprites, repeated tiles, render textures and motion streaks,
 * then probes single pixels for the expected colour. Tests build their pictures from solid and
 * painted textures, add a node to the fixture's scene, call render() and read the frame back.
 * Rectangles given to paint() count rows down from the picture's top, while node positions and
 * pixel() count up from the bottom, so a picture's top rows appear at the larger y. The streak
 * tests also run the scene on the Director's simulated clock, which they reset at both ends.
 */
#include "RenderFixture.h"

#include "platform/render/ProgressTimer.h"
#include "platform/render/RepeatSprite.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Scale9Sprite.h"

#include <SDL_image.h>

#include <cstdio>

namespace platform::testing {
namespace {

class ShapesTest : public RenderFixture {
 protected:
  // The 80 x 80 picture is centred on (50, 50), so a full timer covers 10 to 90 on both axes. The
  // probe points of the timer tests are derived from that square.
  ProgressTimerPtr placeTimer(ProgressTimer::Type type) {
    ProgressTimerPtr timer = ProgressTimer::create(Sprite::createWithTexture(solid(80, 80, kRed)));
    timer->setType(type);
    timer->setPosition(50, 50);
    scene_->addChild(timer);
    return timer;
  }
};

// One case of the radial test: the sweep's direction and percentage, and which quadrants must then
// be red. The flags are listed in the order a forward sweep reaches them, clockwise from the top.
struct Quadrants {
  const char* name;
  bool reversed;
  float percent;
  bool topRight, bottomRight, bottomLeft, topLeft;
};

class RadialProgress : public ShapesTest, public ::testing::WithParamInterface<Quadrants> {};

TEST_P(RadialProgress, ShowsTheSweptQuadrants) {
  const Quadrants& q = GetParam();
  ProgressTimerPtr timer = placeTimer(ProgressTimer::Type::Radial);
  timer->setReverseDirection(q.reversed);
  timer->setPercentage(q.percent);
  render();
  // Probes sit 20 px from the centre on both axes, in the middle of a quadrant and far from the
  // edges of the sweep.
  auto shown = [&](int x, int y) { return isColor(pixel(x, y), kRed); };
  EXPECT_EQ(shown(70, 70), q.topRight) << q.name;
  EXPECT_EQ(shown(70, 30), q.bottomRight) << q.name;
  EXPECT_EQ(shown(30, 30), q.bottomLeft) << q.name;
  EXPECT_EQ(shown(30, 70), q.topLeft) << q.name;
}

// Every percentage here ends the sweep on a quadrant boundary. Reversed, 75 runs anticlockwise
// through top left, bottom left and bottom right, leaving only the top right empty.
INSTANTIATE_TEST_SUITE_P(Cases, RadialProgress,
                         ::testing::Values(Quadrants{"quarter", false, 25, true, false, false, false},
                                           Quadrants{"three quarters reversed", true, 75, false, true, true, true},
                                           Quadrants{"half", false, 50, true, true, false, false},
                                           Quadrants{"none", false, 0, false, false, false, false},
                                           Quadrants{"full", false, 100, true, true, true, true}));

TEST_F(ShapesTest, RadialQuarterEdgesFollowTheSweep) {
  ProgressTimerPtr timer = placeTimer(ProgressTimer::Type::Radial);
  timer->setPercentage(12.5f);  // up to the top-right corner's diagonal
  render();
  // 12.5 percent of a turn is 45 degrees. This point lies about 9 degrees clockwise from the top
  // and is covered; (80, 55) lies about 81 degrees round and is not.
  EXPECT_TRUE(isColor(pixel(55, 80), kRed));
  EXPECT_TRUE(isColor(pixel(80, 55), kBlack));
}

TEST_F(ShapesTest, BarGrowsFromItsMidpoint) {
  ProgressTimerPtr timer = placeTimer(ProgressTimer::Type::Bar);
  // Midpoint x 0 pins the bar to its left edge, and the change rate lets only the width grow. 25
  // percent of 80 px is 20 px, so red covers x 10 to 30.
  timer->setMidpoint(Vec2{0, 0.5f});
  timer->setBarChangeRate(Vec2{1, 0});
  timer->setPercentage(25);
  render();
  EXPECT_TRUE(isColor(pixel(25, 50), kRed));
  EXPECT_TRUE(isColor(pixel(40, 50), kBlack));
}

TEST_F(ShapesTest, NineSliceKeepsItsCorners) {
  // 30 x 30 picture: blue 10 px corners, green edges, red centre.
  TexturePtr picture = solid(30, 30, kGreen);
  for (SDL_Rect corner : {SDL_Rect{0, 0, 10, 10}, SDL_Rect{20, 0, 10, 10}, SDL_Rect{0, 20, 10, 10}, SDL_Rect{20, 20, 10, 10}}) {
    paint(picture, corner, kBlue);
  }
  paint(picture, SDL_Rect{10, 10, 10, 10}, kRed);
  Scale9SpritePtr nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(picture));
  ASSERT_EQ(nine->getCapInsets(), (Rect{10, 10, 10, 10}));  // default thirds
  // At (5, 5) the sprite now covers x 5 to 95 and y 5 to 65. With 10 px borders kept, the
  // stretched centre covers x 15 to 85 and y 15 to 55.
  nine->setContentSize(Size{90, 60});
  nine->setAnchorPoint(Vec2{0, 0});
  nine->setPosition(5, 5);
  scene_->addChild(nine);
  render();
  EXPECT_TRUE(isColor(pixel(7, 7), kBlue));
  EXPECT_TRUE(isColor(pixel(13, 13), kBlue));    // corner stays 10 px
  EXPECT_TRUE(isColor(pixel(16, 7), kGreen));    // bottom edge starts right after it
  EXPECT_TRUE(isColor(pixel(92, 62), kBlue));
  EXPECT_TRUE(isColor(pixel(50, 35), kRed));     // stretched centre
  EXPECT_TRUE(isColor(pixel(7, 35), kGreen));
}

TEST_F(ShapesTest, NineSliceTiledCentreRepeats) {
  TexturePtr picture = solid(30, 30, kBlue);
  paint(picture, SDL_Rect{10, 10, 5, 10}, kRed);  // centre: left half red, right half green
  paint(picture, SDL_Rect{15, 10, 5, 10}, kGreen);
  Scale9SpritePtr nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(picture));
  nine->setCenterTiled(true);
  // Only the width grows: 60 minus two 10 px borders leaves 40 px, or four tiles. The height stays
  // at 30, so there is a single row of tiles.
  nine->setContentSize(Size{60, 30});
  nine->setAnchorPoint(Vec2{0, 0});
  scene_->addChild(nine);
  render();
  // The centre spans x 10..50: tiles of 10 px (red 5, green 5) from its left.
  EXPECT_TRUE(isColor(pixel(12, 15), kRed));
  EXPECT_TRUE(isColor(pixel(17, 15), kGreen));
  EXPECT_TRUE(isColor(pixel(22, 15), kRed));
  // The fourth tile spans x 40 to 50, and its green half starts at 45.
  EXPECT_TRUE(isColor(pixel(47, 15), kGreen));
}

TEST_F(ShapesTest, RepeatSpriteTilesAndCutsItsLastTile) {
  // 16 px wide tiles: left 8 red, right 8 green; 40 px wide area = 2.5 tiles.
  TexturePtr tile = solid(16, 10, kGreen);
  paint(tile, SDL_Rect{0, 0, 8, 10}, kRed);
  RepeatSpritePtr strip = RepeatSprite::createWithTexture(tile, 40, 10);
  ASSERT_EQ(strip->getContentSize(), (Size{40, 10}));
  strip->setAnchorPoint(Vec2{0, 0});
  scene_->addChild(strip);
  render();
  // Tiles start at x 0, 16 and 32. The third has room for 8 px only, so just its red half, 32 to
  // 40, is seen.
  for (auto [x, red] : std::vector<std::pair<int, bool>>{{2, true}, {10, false}, {18, true}, {26, false}, {34, true}}) {
    EXPECT_TRUE(isColor(pixel(x, 5), red ? kRed : kGreen)) << x;
  }
  EXPECT_TRUE(isColor(pixel(42, 5), kBlack));  // the third tile stops at 40
}

TEST_F(ShapesTest, RenderTextureKeepsWhatWasDrawnAndSavesIt) {
  RenderTexturePtr canvas = RenderTexture::create(40, 40);
  ASSERT_TRUE(canvas);
  canvas->clear(kBlue);
  SpritePtr dot = Sprite::createWithTexture(solid(10, 10, kRed));
  dot->setAnchorPoint(Vec2{0, 0});
  dot->setPosition(0, 30);  // top-left corner of the canvas
  // The dot goes into the canvas and is never added to the scene, so its red pixel in the later
  // frame shows that the canvas kept the drawing.
  canvas->drawNode(*dot);
  scene_->addChild(canvas);
  render();
  // The canvas is left at its default position, and the probes read it from the frame's
  // bottom-left corner: the dot covers x 0 to 10 and y 30 to 40.
  EXPECT_TRUE(isColor(pixel(5, 35), kRed));
  EXPECT_TRUE(isColor(pixel(20, 20), kBlue));
  const std::string path = ::testing::TempDir() + "render_texture.png";
  ASSERT_TRUE(canvas->saveToFile(path));
  SDL_Surface* saved = IMG_Load(path.c_str());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->w, 40);
  SDL_FreeSurface(saved);
  std::remove(path.c_str());
}

TEST_F(ShapesTest, SavedFrameIsThePicture) {
  SpritePtr sprite = Sprite::createWithTexture(solid(10, 10, kGreen));
  sprite->setPosition(50, 50);
  scene_->addChild(sprite);
  render();
  const std::string path = ::testing::TempDir() + "frame.png";
  ASSERT_TRUE(renderer_->saveFrame(path));
  SDL_Surface* saved = IMG_Load(path.c_str());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->w, kWidth);
  EXPECT_EQ(saved->h, kHeight);
  // The loaded surface may have another pixel layout. RGBA32 stores the bytes as red, green, blue,
  // alpha on any byte order, so index 1 below is green.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are pitch bytes apart, which can be more than width times 4, so the row offset must use
  // pitch.
  const Uint8* centre = static_cast<Uint8*>(rgba->pixels) + 50 * rgba->pitch + 50 * 4;
  EXPECT_EQ(centre[1], 255);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(saved);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace platform::testing

#include "platform/render/MotionStreak.h"

namespace platform::testing {
namespace {

TEST_F(ShapesTest, MotionStreakTrailsAndFades) {
  // ShapesTest does not prepare the Director itself, so tests that need the clock reset it here
  // and again at their end.
  Director::instance().reset();
  Director::instance().useSimulatedClock();
  MotionStreakPtr streak = MotionStreak::create(0.5f, 2, 6, Color3B{255, 0, 0});
  // Marks the position as a valid start, so x 10 counts as a point too: the nine positions from 10
  // to 90 give nine points.
  streak->setStartingPositionInitialized(true);
  streak->setPosition(10, 50);
  scene_->addChild(streak);
  Director::instance().runWithScene(scene_);
  for (int x = 10; x <= 90; x += 10) {
    streak->setPosition(static_cast<float>(x), 50);
    // Nine steps of 0.02 s take 0.18 s in all, and the count below expects no point to have
    // expired by then.
    Director::instance().step(0.02);
  }
  EXPECT_EQ(streak->getPointCount(), 9u);
  render();
  EXPECT_GT(pixel(80, 50).r, pixel(20, 50).r);  // newest part brightest
  EXPECT_GT(pixel(50, 50).r, 100);
  EXPECT_TRUE(isColor(pixel(50, 60), kBlack));
  // With no movement for a second the old points run out, and at most one may stay.
  Director::instance().runFor(1);
  EXPECT_LE(streak->getPointCount(), 1u);
  Director::instance().reset();
}

TEST_F(ShapesTest, MotionStreakWithoutAStartWaitsForTheFirstMove) {
  Director::instance().reset();
  Director::instance().useSimulatedClock();
  MotionStreakPtr streak = MotionStreak::create(0.5f, 1, 4, Color3B{255, 255, 255}, "absent.png");
  streak->setPosition(10, 10);
  scene_->addChild(streak);
  Director::instance().runWithScene(scene_);
  // Time alone adds nothing: the position set before the scene ran is not taken as a start, so the
  // count stays 0 until the position changes.
  Director::instance().runFor(0.1);
  EXPECT_EQ(streak->getPointCount(), 0u);
  streak->setPosition(20, 10);
  Director::instance().step(0.02);
  EXPECT_EQ(streak->getPointCount(), 1u);
  EXPECT_TRUE(streak->isStartingPositionInitialized());
  Director::instance().reset();
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// The picture is plain red, so a gap between the nine pieces would show as a pixel that is not
// red.
TEST_F(ShapesTest, NineSliceAtFractionalPlacesHasNoSeams) {
  Scale9SpritePtr nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(solid(30, 30, kRed)));
  nine->setAnchorPoint(Vec2{0, 0});
  nine->setPosition(10.3f, 10.7f);
  // The sprite spans x 10.3 to 71.7 and y 10.7 to 83.3. The loops below stay inside the outer
  // edges, whose pixels are only partly covered, yet cross the joins near y 20.7 and 73.3 and near
  // x 20.3 and 61.7.
  nine->setContentSize(Size{61.4f, 72.6f});
  scene_->addChild(nine);
  render();
  for (int y = 12; y < 82; ++y) EXPECT_TRUE(isColor(pixel(40, y), kRed)) << "row " << y;
  for (int x = 12; x < 70; ++x) EXPECT_TRUE(isColor(pixel(x, 45), kRed)) << "column " << x;
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

TEST_F(ShapesTest, NineSliceOfARotatedFrameKeepsEachCornerInPlace) {
  // A 30 x 30 picture whose top-left corner is blue, stored a quarter turn clockwise: that corner
  // sits at the sheet's top-right.
  TexturePtr sheet = solid(30, 30, kGreen);
  paint(sheet, SDL_Rect{20, 0, 10, 10}, kBlue);
  // The final true marks the frame as stored turned, so the sheet's top-right corner must be drawn
  // at the sprite's top left.
  Scale9SpritePtr nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect{0, 0, 30, 30}, true));
  nine->setContentSize(Size{90, 60});
  nine->setAnchorPoint(Vec2{0, 0});
  nine->setPosition(5, 5);
  scene_->addChild(nine);
  render();
  // The sprite covers x 5 to 95 and y 5 to 65, so its top-left corner is x 5 to 15 and y 55 to 65.
  // Probing two other corners as well shows that the blue did not land there.
  EXPECT_TRUE(isColor(pixel(8, 62), kBlue));
  EXPECT_TRUE(isColor(pixel(13, 57), kBlue));
  EXPECT_TRUE(isColor(pixel(17, 62), kGreen));
  EXPECT_TRUE(isColor(pixel(8, 7), kGreen));
  EXPECT_TRUE(isColor(pixel(92, 62), kGreen));
}

}  // namespace
}  // namespace platform::testing
