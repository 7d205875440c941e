#include "RenderFixture.h"

#include "platform/render/Sprite.h"

namespace platform::testing {
namespace {

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, DrawsItsPictureWhereItStandsWithYUp) {
  TexturePtr texture = solid(20, 10, kWhite);
  paint(texture, SDL_Rect{0, 0, 20, 5}, kRed);  // top half red, bottom half white
  SpritePtr sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint(Vec2{0, 0});
  sprite->setPosition(10, 20);
  scene_->addChild(sprite);
  render();
  EXPECT_TRUE(isColor(pixel(15, 27), kRed));
  EXPECT_TRUE(isColor(pixel(15, 22), kWhite));
  EXPECT_TRUE(isColor(pixel(5, 22), kBlack));
  EXPECT_TRUE(isColor(pixel(31, 22), kBlack));
}

TEST_F(SpriteTest, RotatedFrameShowsUpright) {
  // The sheet holds a 10 x 20 picture (red top half) turned a quarter clockwise: 20 wide, 10 high,
  // its top half now on the right.
  TexturePtr sheet = solid(20, 10, kWhite);
  paint(sheet, SDL_Rect{10, 0, 10, 10}, kRed);
  SpritePtr sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect{0, 0, 10, 20}, true));
  ASSERT_EQ(sprite->getContentSize(), (Size{10, 20}));
  sprite->setAnchorPoint(Vec2{0, 0});
  scene_->addChild(sprite);
  render();
  EXPECT_TRUE(isColor(pixel(5, 15), kRed));
  EXPECT_TRUE(isColor(pixel(5, 5), kWhite));
}

TEST_F(SpriteTest, FlipAndTintAndOpacity) {
  TexturePtr texture = solid(20, 10, kWhite);
  paint(texture, SDL_Rect{0, 0, 10, 10}, kRed);  // left half red
  SpritePtr sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint(Vec2{0, 0});
  sprite->setFlippedX(true);
  scene_->addChild(sprite);
  render();
  EXPECT_TRUE(isColor(pixel(15, 5), kRed));
  EXPECT_TRUE(isColor(pixel(5, 5), kWhite));

  sprite->setColor(Color3B{0, 0, 255});
  sprite->setOpacity(128);
  render();
  EXPECT_TRUE(isColor(pixel(5, 5), Color4B{0, 0, 128, 255}, 10));
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffset) {
  // A 10 x 10 picture trimmed to its right half: offset +2.5 in x of a 5 wide rect.
  TexturePtr sheet = solid(5, 10, kRed);
  SpritePtr sprite = Sprite::createWithSpriteFrame(
      SpriteFrame::create(sheet, Rect{0, 0, 5, 10}, false, Vec2{2.5f, 0}, Size{10, 10}));
  sprite->setAnchorPoint(Vec2{0, 0});
  sprite->setScale(4);
  scene_->addChild(sprite);
  render();
  EXPECT_EQ(sprite->getContentSize(), (Size{10, 10}));
  EXPECT_TRUE(isColor(pixel(10, 20), kBlack));
  EXPECT_TRUE(isColor(pixel(30, 20), kRed));
}

// A screen-sized sprite cut from far inside a large sheet, turned a little so that it is drawn
// as triangles, not copied as a rectangle: the software renderer's integer texel arithmetic must
// neither crash nor sample the wrong place, and each quarter of the cut shows where it should.
TEST_F(SpriteTest, ScreenSizedCutFromALargeSheetDrawsEveryQuarter) {
  constexpr int kSheet = 4096, kCut = 1000, kScreenW = 1080, kScreenH = 1920;
  std::unique_ptr<Renderer> renderer = Renderer::createHeadless(kScreenW, kScreenH);
  ASSERT_TRUE(renderer);
  TexturePtr sheet = solid(kSheet, kSheet, {0, 0, 0, 0});
  const int x0 = kSheet - kCut, half = kCut / 2;
  const Color4B quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  for (int i = 0; i < 4; ++i) {
    paint(sheet, SDL_Rect{x0 + (i % 2) * half, x0 + (i / 2) * half, half, half}, quarters[i]);
  }
  SpritePtr sprite = Sprite::createWithTexture(sheet, Rect{static_cast<float>(x0), static_cast<float>(x0), kCut, kCut});
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(kScreenW / 2.0f, kScreenH / 2.0f);
  sprite->setScale(static_cast<float>(kScreenW) / kCut, static_cast<float>(kScreenH) / kCut);
  sprite->setRotation(3);
  scene_->addChild(sprite);
  renderer->drawFrame(scene_.get());
  // The sheet's rows run down, ours up: its top quarters show at the screen's top.
  const struct {
    int x, y;
    Color4B colour;
  } probes[] = {{kScreenW / 4, kScreenH * 3 / 4, quarters[0]}, {kScreenW * 3 / 4, kScreenH * 3 / 4, quarters[1]},
                {kScreenW / 4, kScreenH / 4, quarters[2]},     {kScreenW * 3 / 4, kScreenH / 4, quarters[3]}};
  for (const auto& probe : probes) {
    const Color4B seen = renderer->readPixel(probe.x, probe.y).value();
    EXPECT_TRUE(isColor(seen, probe.colour)) << probe.x << "," << probe.y << ": " << int(seen.r) << " "
                                                            << int(seen.g) << " " << int(seen.b);
  }
}

}  // namespace
}  // namespace platform::testing
