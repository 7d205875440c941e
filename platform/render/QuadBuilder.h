#pragma once

#include "platform/core/DrawContext.h"

#include <array>
#include <vector>

namespace platform {

// Gathers textured quads for one draw call. Corners are given in node space and moved to screen
// space by the node's transform; texture rectangles are in pixels, y down from the top-left.
class QuadBuilder {
 public:
  // A rectangle of the node showing a rectangle of the texture (stored a quarter turn clockwise
  // when `rotated`); flips mirror the picture inside the rectangle.
  void addQuad(const AffineTransform& nodeToWorld, const Rect& local, const Texture& texture, const Rect& pixels,
               bool rotated, Color4B color, bool flipX = false, bool flipY = false);
  // Texture coordinates of the picture's bottom-left, bottom-right, top-left and top-right corners.
  static std::array<Vec2, 4> cornerUvs(const Texture& texture, const Rect& pixels, bool rotated, bool flipX = false,
                                       bool flipY = false);
  // A quad with explicit corners (bottom-left, bottom-right, top-left, top-right, already in screen
  // space) and texture coordinates in [0, 1] in the same order.
  // `turnedPicture`: the texture coordinates turn the picture (a rotated sheet frame). Such quads
  // are split along the other diagonal, because SDL's software renderer redraws an axis-aligned
  // quad split the usual way as a plain rectangle copy, which cannot turn the picture.
  void addCorners(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color4B color,
                  bool turnedPicture = false);
  // A solid rectangle, untextured.
  void addSolid(const AffineTransform& nodeToWorld, const Rect& local, Color4B color);

  void submit(DrawContext& context, const Texture* texture, BlendFunc blend) const;
  void clear();
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
