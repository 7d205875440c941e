/*
 * Sends touches and clock steps to a scroll view in a running scene and checks where its content
 * offset ends up. Drags enter through the Director's touch dispatcher, and stepping the Director's
 * simulated clock moves the view's animations on. Results are read from the offset, from the
 * values the scroll callback records, or from rendered pixels. The Director is shared between
 * tests, so it is reset before and after each one.
 */
#include "RenderFixture.h"

#include "platform/render/ScrollView.h"
#include "platform/render/Sprite.h"

namespace platform::testing {
namespace {

// A 50 x 50 view at (20, 20) over a 50 x 200 vertical strip.
class ScrollViewTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Director::instance().reset();
    Director::instance().useSimulatedClock();
    view_ = ScrollView::create(Size{50, 50});
    view_->setPosition(20, 20);
    view_->setContentSize(Size{50, 200});
    view_->setScrollCallback([this] { offsets_.push_back(view_->getContentOffset().y); });
    scene_->addChild(view_);
    Director::instance().runWithScene(scene_);
  }
  void TearDown() override { Director::instance().reset(); }

  // Steps the clock before each move, so the moves lie 1/60 s apart in simulated time. The last
  // move has i / steps equal to 1 and lands on `to`; with zero steps no move would be sent.
  void drag(Vec2 from, Vec2 to, int steps) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    touches.touchBegan(from);
    for (int i = 1; i <= steps; ++i) {
      Director::instance().step(1.0 / 60);
      touches.touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
    }
    touches.touchEnded(to);
  }

  ScrollViewPtr view_;
  std::vector<float> offsets_;
};

TEST_F(ScrollViewTest, OffsetsSetByCodeCallBackToo) {
  view_->setContentOffset(Vec2{0, -30});
  view_->setContentOffset(Vec2{0, -30});  // no change, no call
  EXPECT_EQ(offsets_, std::vector<float>{-30});
  // The lower limit is view height minus content height: 50 - 200 = -150.
  EXPECT_EQ(view_->minContainerOffset(), (Vec2{0, -150}));
  view_->setContentOffset(Vec2{0, -100}, true);
  Director::instance().runFor(1);
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, -100}));
  // One call came from the jump to -30, so more than three calls means the animated move also
  // reported offsets on its way.
  EXPECT_GT(offsets_.size(), 3u);
}

TEST_F(ScrollViewTest, DragMovesOnlyAlongItsDirectionAndSettlesInside) {
  drag(Vec2{40, 40}, Vec2{10, 10}, 6);  // down and left: only the y part counts
  EXPECT_EQ(view_->getContentOffset().x, 0);
  EXPECT_LT(view_->getContentOffset().y, -20);
  Director::instance().runFor(3);
  const float y = view_->getContentOffset().y;
  EXPECT_GE(y, -150);
  EXPECT_LE(y, 0);
  EXPECT_FALSE(view_->isMoving());
}

TEST_F(ScrollViewTest, OverDragBouncesBack) {
  // Offset 0 is already the upper limit, so a 30 px upward drag leaves the allowed range of -150
  // to 0.
  drag(Vec2{40, 30}, Vec2{40, 60}, 3);  // pulls the content up past its top end
  EXPECT_GT(view_->getContentOffset().y, 0);
  Director::instance().runFor(2);
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, WithoutBounceTheEndsHold) {
  view_->setBounceable(false);
  drag(Vec2{40, 30}, Vec2{40, 60}, 3);
  EXPECT_EQ(view_->getContentOffset().y, 0);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhenDisabledDoNotScroll) {
  // The view covers 20 to 70 on both axes, so this drag starts outside it.
  drag(Vec2{90, 90}, Vec2{90, 10}, 4);
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
  view_->setTouchEnabled(false);
  drag(Vec2{40, 40}, Vec2{40, 10}, 4);
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClipped) {
  SpritePtr strip = Sprite::createWithTexture(solid(50, 200, kRed));
  strip->setAnchorPoint(Vec2{0, 0});
  view_->getContainer()->addChild(strip);
  render();
  // At offset 0 the strip reaches from y 20 to 220, but the view ends at 70: y 40 shows it and y
  // 80 does not.
  EXPECT_TRUE(isColor(pixel(40, 40), kRed));
  EXPECT_TRUE(isColor(pixel(40, 80), kBlack));
}

}  // namespace
}  // namespace platform::testing
