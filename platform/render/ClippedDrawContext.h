#pragma once

#include "platform/core/DrawContext.h"

#include <optional>
#include <vector>

namespace platform {

// Draws into another context through a stencil of convex polygons: normal keeps only what lies
// inside the stencil, inverted only what lies outside it. Nests: the target may itself clip.
// It works by sprite (two triangles sharing an edge) or lone triangle:
// - wholly kept: passed on unchanged, so the renderer still sees the sprite (the software
//   renderer copies an upright sprite as a rectangle, many times faster than two triangles);
// - wholly hidden: dropped;
// - crossed only by upright rectangles of the stencil: passed on unchanged once for each pixel
//   rectangle of the part that shows, for the renderer's clip rectangle to cut;
// - otherwise cut into convex pieces on the CPU.
class ClippedDrawContext : public DrawContext {
 public:
  ClippedDrawContext(DrawContext& target, const std::vector<std::vector<Vec2>>& stencil, bool inverted);

  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc blend) override;
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendFunc blend, const PixelRect& clip) override;

 private:
  struct Bounds {
    float minX, minY, maxX, maxY;
    bool overlaps(const Bounds& other) const;
  };
  struct Shape {
    std::vector<Vec2> points;
    Bounds bounds;
    std::optional<PixelRect> pixels;  // the pixels it covers, when it is an upright rectangle
  };
  using Polygon = std::vector<Vertex>;

  // What becomes of one sprite or triangle.
  enum class Fate { Keep, Drop, InRects, Cut };
  Fate fateOf(std::span<const Vertex> vertices, std::span<const int> unit, std::vector<PixelRect>& rects);
  bool containsAll(const Shape& shape, std::span<const Vertex> vertices, std::span<const int> unit) const;

  void cut(std::span<const Vertex> vertices, std::span<const int> unit);
  void clipTriangle(const Polygon& triangle, std::vector<Polygon>& out);
  void keepInside(const Polygon& triangle, std::vector<Polygon>& out);
  void keepOutside(const Polygon& triangle, std::vector<Polygon>& out);
  void flushRun(const Texture* texture, std::span<const Vertex> vertices, BlendFunc blend);

  DrawContext& target_;
  std::vector<Shape> shapes_;
  bool inverted_;
  std::vector<const Shape*> overlapping_;
  // The run of kept triangles and cut pieces waiting to be passed on: indices into the caller's
  // vertices, or, once a piece was cut, into a copy of them with the pieces' corners after it.
  std::vector<int> runIndices_;
  std::vector<Vertex> runVertices_;
  bool runCopied_ = false;
};

}  // namespace platform
