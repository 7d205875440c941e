#pragma once

#include "platform/core/DrawContext.h"

#include <vector>

namespace platform {

// Draws into another context through a stencil of convex polygons: normal keeps only what lies
// inside the stencil, inverted only what lies outside it. Nests: the target may itself clip.
class ClippedDrawContext : public DrawContext {
 public:
  ClippedDrawContext(DrawContext& target, std::vector<std::vector<Vec2>> stencil, bool inverted);

  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc blend) override;

 private:
  struct Bounds {
    float minX, minY, maxX, maxY;
    bool overlaps(const Bounds& other) const;
  };
  using Polygon = std::vector<Vertex>;

  void clipTriangle(const Polygon& triangle, std::vector<Polygon>& out);
  void keepInside(const Polygon& triangle, std::vector<Polygon>& out);
  void keepOutside(const Polygon& triangle, std::vector<Polygon>& out);
  bool containsAll(std::size_t stencilIndex, const Polygon& triangle) const;

  DrawContext& target_;
  std::vector<std::vector<Vec2>> stencil_;
  std::vector<Bounds> bounds_;
  bool inverted_;
  std::vector<std::size_t> overlapping_;
};

}  // namespace platform
