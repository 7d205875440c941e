/*
 * Turns triangle lists into convex outlines, working from vertex positions alone, so texture and
 * blending play no part. Indices are taken six at a time when they form a convex quad, otherwise
 * three at a time, and clipped drawing is cut to its rectangle first and then follows the same
 * path.
 */
#include "platform/render/StencilCollector.h"

#include "platform/render/PolygonClipper.h"

#include <algorithm>

namespace platform {

namespace {

Vec2 pointOf(const Vertex& vertex) { return {vertex.x, vertex.y}; }

bool validIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

void StencilCollector::drawTriangles(const Texture*, std::span<const Vertex> vertices, std::span<const int> indices,
                                     BlendFunc) {
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < indices.size();) {
    if (i + 5 < indices.size() && addQuad(vertices, indices.subspan(i, 6))) {
      i += 6;
      continue;
    }
    // A triangle with a bad index is skipped, and the ones after it are still collected.
    if (validIndex(indices[i], vertices.size()) && validIndex(indices[i + 1], vertices.size()) &&
        validIndex(indices[i + 2], vertices.size())) {
      std::vector<Vec2> triangle{pointOf(vertices[indices[i]]), pointOf(vertices[indices[i + 1]]),
                                 pointOf(vertices[indices[i + 2]])};
      if (PolygonClipper::isConvex(triangle)) polygons_.push_back(std::move(triangle));
    }
    i += 3;
  }
}

void StencilCollector::drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices,
                                           std::span<const int> indices, BlendFunc blend, const PixelRect& clip) {
  std::vector<Vertex> pieceVertices;
  std::vector<int> pieceIndices;
  PolygonClipper::cutToRect(vertices, indices, clip, pieceVertices, pieceIndices);
  drawTriangles(texture, pieceVertices, pieceIndices, blend);
}

bool StencilCollector::addQuad(std::span<const Vertex> vertices, std::span<const int> six) {
  if (!std::all_of(six.begin(), six.end(), [&](int index) { return validIndex(index, vertices.size()); })) return false;
  // The second triangle adds one corner between the two corners it shares with the first.
  std::vector<int> cycle{six[0], six[1], six[2]};
  int extra = -1, shared = 0;
  for (int k = 3; k < 6; ++k) {
    // Corners match by index, not position, so triangles with separate copies of a corner stay
    // separate.
    if (std::find(cycle.begin(), cycle.end(), six[k]) == cycle.end()) {
      extra = six[k];
    } else {
      ++shared;
    }
  }
  // The same triangle twice has no extra corner, and triangles touching at one point share only
  // one.
  if (extra < 0 || shared != 2) return false;
  for (std::size_t position = 0; position < 3; ++position) {
    const int a = cycle[position], b = cycle[(position + 1) % 3];
    const bool edgeShared = std::find(six.begin() + 3, six.end(), a) != six.end() &&
                            std::find(six.begin() + 3, six.end(), b) != six.end();
    if (!edgeShared) continue;
    // For {0, 1, 2, 2, 1, 3} the shared edge is 1-2, so 3 goes between them and the outline runs
    // 0, 1, 3, 2.
    cycle.insert(cycle.begin() + static_cast<long>(position) + 1, extra);
    std::vector<Vec2> quad;
    for (int index : cycle) quad.push_back(pointOf(vertices[index]));
    if (!PolygonClipper::isConvex(quad)) return false;
    polygons_.push_back(std::move(quad));
    return true;
  }
  // Reached when a repeated corner passes the count without a shared edge, as in {0, 1, 2, 0, 0,
  // 3}.
  return false;
}

}  // namespace platform
