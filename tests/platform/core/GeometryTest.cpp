/*
 * Checks the arithmetic of rectangles, affine transforms and colours on small values worked out by
 * hand, with no director or scene.
 */
#include <gtest/gtest.h>

#include "platform/core/Geometry.h"

using namespace platform;

TEST(GeometryTest, RectContainsItsEdgesAndTouchingRectsDoNotIntersect) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.containsPoint({0, 0}));
  EXPECT_TRUE(r.containsPoint({10, 10}));
  EXPECT_FALSE(r.containsPoint({10.01f, 5}));
  EXPECT_TRUE(r.intersectsRect(Rect(9, 9, 5, 5)));
  EXPECT_FALSE(r.intersectsRect(Rect(10, 0, 5, 5)));
  // x spans 0 to 25 and y spans -5 to 10, which gives a size of 25 by 15.
  EXPECT_EQ(r.unionWithRect(Rect(20, -5, 5, 5)), Rect(0, -5, 25, 15));
}

TEST(GeometryTest, TransformsComposeInOrderAndInvert) {
  const AffineTransform t =
      AffineTransform::concat(AffineTransform::scaling(2, 3), AffineTransform::translation(5, 7));
  // The first argument applies first: 1 * 2 + 5 = 7 and 1 * 3 + 7 = 10. The other order would give
  // 12 and 24.
  EXPECT_EQ(t.apply(Vec2(1, 1)), Vec2(7, 10));
  const Vec2 back = t.inverted().apply(Vec2(7, 10));
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 1, 1e-5);
  // A zero scale has no inverse, so the identity comes back.
  EXPECT_EQ(AffineTransform::scaling(0, 1).inverted(), AffineTransform::identity());
}

TEST(GeometryTest, ColourConversionsRoundAndClamp) {
  // 0.5 * 255 = 127.5 rounds up to 128; 1.2 and -1 are clamped to the ends.
  EXPECT_EQ(Color4F(1.2f, 0.5f, -1, 1).toColor4B(), Color4B(255, 128, 0, 255));
  EXPECT_EQ(Color4F(Color4B(255, 0, 51, 255)).b, 0.2f);
}
