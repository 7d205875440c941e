/*
 * Draws small trees into a context that stores triangle corners, then checks their colour, place,
 * size and order. Each test hangs layers under the fixture's scene and calls visit itself with the
 * identity transform and full opacity, so the corners arrive in world coordinates and no director
 * step is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "platform/core/DrawContext.h"
#include "platform/core/LayerColor.h"

using namespace platform;

namespace {

// Keeps every triangle drawn.
class RecordingContext : public DrawContext {
 public:
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc) override {
    textured |= texture != nullptr;
    // Resolves the indices at once, so a rectangle of two triangles is kept as six corners, with
    // the shared ones repeated.
    for (int index : indices) corners.push_back(vertices[static_cast<std::size_t>(index)]);
  }
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendFunc blend, const PixelRect&) override {
    // The pixel rectangle is ignored: corners are recorded unclipped.
    drawTriangles(texture, vertices, indices, blend);
  }
  std::vector<Vertex> corners;
  bool textured = false;
};

}  // namespace

class LayerColorTest : public CoreFixture {};

TEST_F(LayerColorTest, DrawsItsRectangleInItsColourWithTheCascadedOpacity) {
  auto holder = addNode();
  // The layer's own opacity is 255, so the alpha of 128 expected below comes from this holder
  // alone.
  holder->setOpacity(128);
  holder->setPosition(10, 20);
  auto layer = LayerColor::create({255, 0, 0, 255}, 100, 50);
  holder->addChild(layer);

  RecordingContext context;
  scene->visit(context, AffineTransform::identity(), 255);

  ASSERT_EQ(context.corners.size(), 6u);
  EXPECT_FALSE(context.textured);
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Vertex& v : context.corners) {
    EXPECT_EQ(v.color, Color4B(255, 0, 0, 128));
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  EXPECT_EQ(Rect(minX, minY, maxX - minX, maxY - minY), Rect(10, 20, 100, 50));
}

TEST_F(LayerColorTest, ScreenSizedByDefaultAndHiddenLayersDrawNothing) {
  director().setWinSize({320, 480});
  // The window size is read at creation; the change on the next line must not resize the layer.
  // The colour's alpha of 100 becomes the node's opacity.
  auto layer = LayerColor::create({0, 0, 0, 100});
  director().setWinSize({1080, 1920});
  EXPECT_EQ(layer->getContentSize(), Size(320, 480));
  EXPECT_EQ(layer->getOpacity(), 100);

  scene->addChild(layer);
  layer->setVisible(false);
  RecordingContext context;
  scene->visit(context, AffineTransform::identity(), 255);
  EXPECT_TRUE(context.corners.empty());
}

TEST_F(LayerColorTest, NegativeZChildrenDrawBeneathTheirParent) {
  auto parent = LayerColor::create({1, 1, 1, 255}, 10, 10);
  parent->addChild(LayerColor::create({2, 2, 2, 255}, 10, 10), 1);
  // Added last but drawn first, because its z is below zero.
  parent->addChild(LayerColor::create({3, 3, 3, 255}, 10, 10), -1);
  scene->addChild(parent);
  RecordingContext context;
  scene->visit(context, AffineTransform::identity(), 255);
  // Three layers of six corners each, so corners 0, 6 and 12 begin the layers in drawing order and
  // their red values 3, 1 and 2 name them.
  ASSERT_EQ(context.corners.size(), 18u);
  EXPECT_EQ(context.corners[0].color.r, 3);
  EXPECT_EQ(context.corners[6].color.r, 1);
  EXPECT_EQ(context.corners[12].color.r, 2);
}
