#pragma once

#include "platform/core/DrawContext.h"

#include <vector>

namespace platform {

// A draw context that keeps the outline of what is drawn instead of drawing it: each quad (two
// triangles sharing an edge that make a convex shape) becomes one convex polygon, anything else
// one polygon per triangle. Clipping nodes draw their stencil into it.
class StencilCollector : public DrawContext {
 public:
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc blend) override;
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendFunc blend, const PixelRect& clip) override;

  const std::vector<std::vector<Vec2>>& polygons() const { return polygons_; }

 private:
  bool addQuad(std::span<const Vertex> vertices, std::span<const int> six);

  std::vector<std::vector<Vec2>> polygons_;
};

}  // namespace platform
