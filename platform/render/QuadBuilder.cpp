/*
 * Turns rectangles into four vertices and six indices each and sends the whole batch in one
 * drawTriangles call. addQuad and addSolid move a node rectangle's corners through the transform
 * and pass them to addCorners, where both arrays grow. Corners and texture coordinates run
 * bottom-left, bottom-right, top-left, top-right throughout, so they pair up by position. submit
 * leaves the batch in place; clear empties it.
 */
#include "platform/render/QuadBuilder.h"

#include "platform/render/Texture.h"

#include <cmath>
#include <utility>

namespace platform {

std::array<Vec2, 4> QuadBuilder::cornerUvs(const Texture& texture, const Rect& pixels, bool rotated, bool flipX,
                                           bool flipY) {
  const float width = static_cast<float>(texture.getPixelsWide());
  const float height = static_cast<float>(texture.getPixelsHigh());
  const float left = pixels.origin.x / width, top = pixels.origin.y / height;
  // A turned picture swaps its sides on the sheet: one shown 30 wide and 10 high takes up 10 x 30
  // texels.
  const float right = left + (rotated ? pixels.size.height : pixels.size.width) / width;
  const float bottom = top + (rotated ? pixels.size.width : pixels.size.height) / height;
  std::array<Vec2, 4> uvs = rotated ? std::array<Vec2, 4>{Vec2{left, top}, Vec2{left, bottom}, Vec2{right, top},
                                                          Vec2{right, bottom}}
                                    : std::array<Vec2, 4>{Vec2{left, bottom}, Vec2{right, bottom}, Vec2{left, top},
                                                          Vec2{right, top}};
  // Swapping by picture corner, after the turn is resolved, mirrors the picture as shown, even
  // when it is stored turned.
  if (flipX) {
    std::swap(uvs[0], uvs[1]);
    std::swap(uvs[2], uvs[3]);
  }
  if (flipY) {
    std::swap(uvs[0], uvs[2]);
    std::swap(uvs[1], uvs[3]);
  }
  return uvs;
}

void QuadBuilder::addQuad(const AffineTransform& nodeToWorld, const Rect& local, const Texture& texture,
                          const Rect& pixels, bool rotated, Color4B color, bool flipX, bool flipY) {
  const std::array<Vec2, 4> uvs = cornerUvs(texture, pixels, rotated, flipX, flipY);
  const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
  addCorners({nodeToWorld.apply(Vec2{x0, y0}), nodeToWorld.apply(Vec2{x1, y0}), nodeToWorld.apply(Vec2{x0, y1}),
              nodeToWorld.apply(Vec2{x1, y1})},
             uvs, color, rotated);
}

void QuadBuilder::addCorners(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color4B color,
                             bool turnedPicture) {
  // Indices count from the start of the batch, so the second quad's begin at 4.
  const int first = static_cast<int>(vertices_.size());
  // Upright quads land on whole pixels, so neighbours (nine-slice parts, tiles) share their edges
  // exactly and no seam opens between them when the renderer copies them as rectangles.
  const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[2].x &&
                       corners[1].x == corners[3].x;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 at = upright ? Vec2{std::round(corners[i].x), std::round(corners[i].y)} : corners[i];
    vertices_.push_back(Vertex{at.x, at.y, color, uvs[i].x, uvs[i].y});
  }
  // Corners 0 and 3 share the diagonal here, corners 1 and 2 in the usual split. Both cover the
  // same area.
  if (turnedPicture) {
    indices_.insert(indices_.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
  } else {
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
}

void QuadBuilder::addSolid(const AffineTransform& nodeToWorld, const Rect& local, Color4B color) {
  const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
  // The empty array makes every texture coordinate 0.
  addCorners({nodeToWorld.apply(Vec2{x0, y0}), nodeToWorld.apply(Vec2{x1, y0}), nodeToWorld.apply(Vec2{x0, y1}),
              nodeToWorld.apply(Vec2{x1, y1})},
             {}, color);
}

void QuadBuilder::submit(DrawContext& context, const Texture* texture, BlendFunc blend) const {
  if (!indices_.empty()) context.drawTriangles(texture, vertices_, indices_, blend);
}

void QuadBuilder::clear() {
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
