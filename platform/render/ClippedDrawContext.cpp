#include "platform/render/ClippedDrawContext.h"

#include "platform/render/PolygonClipper.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

template <typename Points>
auto boundsOf(const Points& points) {
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const auto& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return std::array<float, 4>{minX, minY, maxX, maxY};
}

}  // namespace

bool ClippedDrawContext::Bounds::overlaps(const Bounds& other) const {
  return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
}

ClippedDrawContext::ClippedDrawContext(DrawContext& target, std::vector<std::vector<Vec2>> stencil, bool inverted)
    : target_(target), stencil_(std::move(stencil)), inverted_(inverted) {
  std::erase_if(stencil_, [](const std::vector<Vec2>& polygon) { return polygon.size() < 3; });
  for (const auto& polygon : stencil_) {
    const auto b = boundsOf(polygon);
    bounds_.push_back({b[0], b[1], b[2], b[3]});
  }
}

void ClippedDrawContext::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices, BlendFunc blend) {
  std::vector<Vertex> outVertices;
  std::vector<int> outIndices;
  std::vector<Polygon> pieces;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0) continue;
    const auto a = static_cast<std::size_t>(indices[i]), b = static_cast<std::size_t>(indices[i + 1]),
               c = static_cast<std::size_t>(indices[i + 2]);
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    pieces.clear();
    clipTriangle(Polygon{vertices[a], vertices[b], vertices[c]}, pieces);
    for (const Polygon& piece : pieces) {
      const int first = static_cast<int>(outVertices.size());
      outVertices.insert(outVertices.end(), piece.begin(), piece.end());
      for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) {
        outIndices.insert(outIndices.end(), {first, first + k, first + k + 1});
      }
    }
  }
  if (!outIndices.empty()) target_.drawTriangles(texture, outVertices, outIndices, blend);
}

void ClippedDrawContext::clipTriangle(const Polygon& triangle, std::vector<Polygon>& out) {
  const auto b = boundsOf(triangle);
  const Bounds box{b[0], b[1], b[2], b[3]};
  overlapping_.clear();
  for (std::size_t i = 0; i < stencil_.size(); ++i) {
    if (bounds_[i].overlaps(box)) overlapping_.push_back(i);
  }
  if (inverted_) {
    keepOutside(triangle, out);
  } else {
    keepInside(triangle, out);
  }
}

// Inside the union of the stencil: the part in each polygon that no earlier polygon already covers,
// so overlapping stencil sprites do not draw a pixel twice.
void ClippedDrawContext::keepInside(const Polygon& triangle, std::vector<Polygon>& out) {
  for (std::size_t n = 0; n < overlapping_.size(); ++n) {
    const std::size_t index = overlapping_[n];
    if (n == 0 && containsAll(index, triangle)) {
      out.push_back(triangle);
      return;
    }
    Polygon inside = PolygonClipper::intersect(triangle, stencil_[index]);
    if (inside.empty()) continue;
    std::vector<Polygon> pieces{std::move(inside)};
    for (std::size_t earlier = 0; earlier < n && !pieces.empty(); ++earlier) {
      std::vector<Polygon> rest;
      for (const Polygon& piece : pieces) {
        auto remaining = PolygonClipper::subtract(piece, stencil_[overlapping_[earlier]]);
        rest.insert(rest.end(), remaining.begin(), remaining.end());
      }
      pieces.swap(rest);
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
  }
}

void ClippedDrawContext::keepOutside(const Polygon& triangle, std::vector<Polygon>& out) {
  std::vector<Polygon> pieces{triangle};
  for (std::size_t index : overlapping_) {
    std::vector<Polygon> rest;
    for (const Polygon& piece : pieces) {
      auto remaining = PolygonClipper::subtract(piece, stencil_[index]);
      rest.insert(rest.end(), remaining.begin(), remaining.end());
    }
    pieces.swap(rest);
    if (pieces.empty()) return;
  }
  out.insert(out.end(), pieces.begin(), pieces.end());
}

bool ClippedDrawContext::containsAll(std::size_t stencilIndex, const Polygon& triangle) const {
  const std::vector<Vec2>& polygon = stencil_[stencilIndex];
  const bool counterClockwise = PolygonClipper::signedArea(polygon) > 0;
  for (const Vertex& vertex : triangle) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const float cross = (b.x - a.x) * (vertex.y - a.y) - (b.y - a.y) * (vertex.x - a.x);
      if (counterClockwise ? cross < 0 : cross > 0) return false;
    }
  }
  return true;
}

}  // namespace platform
