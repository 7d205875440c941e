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

}  // namespace
}  // namespace platform::testing
