#pragma once

#include "platform/core/DrawContext.h"

#include <span>
#include <vector>

namespace platform {

// Convex polygon clipping on the CPU, carrying colour and texture coordinates along.
class PolygonClipper {
 public:
  using Polygon = std::vector<Vertex>;

  // The part of the convex subject inside the convex clip polygon (either winding).
  static Polygon intersect(const Polygon& subject, std::span<const Vec2> clip);
  // The subject minus the convex clip polygon, as convex pieces.
  static std::vector<Polygon> subtract(const Polygon& subject, std::span<const Vec2> clip);
  // True when the points form a convex polygon of non-zero area.
  static bool isConvex(std::span<const Vec2> points);
  static float signedArea(std::span<const Vec2> points);
  // The triangles' parts on the pixels of `rect`, appended as a triangle list.
  static void cutToRect(std::span<const Vertex> vertices, std::span<const int> indices, const PixelRect& rect,
                        std::vector<Vertex>& outVertices, std::vector<int>& outIndices);
  // Appends a convex polygon as a fan of triangles.
  static void appendFan(const Polygon& polygon, std::vector<Vertex>& outVertices, std::vector<int>& outIndices);
};

}  // namespace platform
