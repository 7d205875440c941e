/*
 * Draws the content rectangle as two triangles of one colour, carrying each corner into world
 * space first.
 */
#include "platform/core/LayerColor.h"

#include <array>

#include "platform/core/DrawContext.h"

namespace platform {

LayerColorPtr LayerColor::create(Color4B color, float width, float height) {
  return std::make_shared<LayerColor>(color, width, height);
}

LayerColor::LayerColor(Color4B color, float width, float height) {
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  // The window size set by Layer stays only when neither side is positive; 100 x 0 is taken as
  // given and has no area.
  if (width > 0 || height > 0) setContentSize({width, height});
}

void LayerColor::draw(DrawContext& context, const AffineTransform& nodeToWorld,
                      std::uint8_t displayedOpacity) {
  const Size& size = getContentSize();
  // The alpha is the displayed opacity passed in, which visit has already multiplied by this
  // node's own.
  const Color4B color(getColor(), displayedOpacity);
  const Vec2 corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  std::array<Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 p = nodeToWorld.apply(corners[i]);
    vertices[i] = {p.x, p.y, color, 0, 0};
  }
  static constexpr std::array<int, 6> kIndices = {0, 1, 2, 0, 2, 3};
  context.drawTriangles(nullptr, vertices, kIndices, BlendFunc::Normal);
}

}  // namespace platform
