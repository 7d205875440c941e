/*
 * Cuts convex polygons along straight lines, one clip edge at a time. Intersection and subtraction
 * run the same loop: each edge splits what is left of the subject, and the inside part goes on to
 * the next edge. They differ in what they keep, the final inside part or the outside parts cut off
 * on the way. Triangles are cut to a rectangle through the same intersection, and the results are
 * appended to the caller's lists as fans.
 */
#include "platform/render/PolygonClipper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Compared with areas and with cross products, so it is in squared coordinate units, not a
// distance.
constexpr float kEpsilon = 1e-4f;

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
  // The bytes are promoted to int, so a falling channel works: from 200 to 100 at 0.25 gives 175.
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  return Vertex{a.x + (b.x - a.x) * t,
                a.y + (b.y - a.y) * t,
                Color4B{lerpByte(a.color.r, b.color.r, t), lerpByte(a.color.g, b.color.g, t),
                        lerpByte(a.color.b, b.color.b, t), lerpByte(a.color.a, b.color.a, t)},
                a.u + (b.u - a.u) * t,
                a.v + (b.v - a.v) * t};
}

// > 0 when the point lies left of the edge a->b (inside for a counter-clockwise polygon).
float side(Vec2 a, Vec2 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// Splits a convex polygon by the line a->b into its left (inside) and right (outside) parts.
void split(const PolygonClipper::Polygon& polygon, Vec2 a, Vec2 b, PolygonClipper::Polygon& inside,
           PolygonClipper::Polygon& outside) {
  // Both callers reuse these buffers for every edge; clearing drops the points of the cut before.
  inside.clear();
  outside.clear();
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& current = polygon[i];
    const Vertex& next = polygon[(i + 1) % n];
    const float sc = side(a, b, current.x, current.y);
    const float sn = side(a, b, next.x, next.y);
    // A corner exactly on the line goes to both parts, since it bounds both of them.
    if (sc >= 0) inside.push_back(current);
    if (sc <= 0) outside.push_back(current);
    // Only a strict change of sides makes a new point. An edge that merely ends on the line
    // already has its corner in both parts, and the strict test also keeps the divisor below from
    // being zero.
    if ((sc > 0 && sn < 0) || (sc < 0 && sn > 0)) {
      // The side values are proportional to the distance from the line: 3 and -1 put the crossing
      // at 3 / 4 = 0.75 of the way to `next`.
      const Vertex crossing = lerp(current, next, sc / (sc - sn));
      inside.push_back(crossing);
      outside.push_back(crossing);
    }
  }
}

float polygonArea(const PolygonClipper::Polygon& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& p = polygon[i];
    const Vertex& q = polygon[(i + 1) % polygon.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

bool hasArea(const PolygonClipper::Polygon& polygon) {
  // A polygon that only touches the line leaves one or two points on the far side, and a near miss
  // leaves a sliver; neither counts as a piece.
  return polygon.size() >= 3 && std::fabs(polygonArea(polygon)) > kEpsilon;
}

// The clip polygon's corners in counter-clockwise order.
std::vector<Vec2> counterClockwise(std::span<const Vec2> clip) {
  std::vector<Vec2> points(clip.begin(), clip.end());
  // split takes the left of an edge as inside, which holds for a counter-clockwise clip only. A
  // clockwise one would swap inside and outside.
  if (PolygonClipper::signedArea(points) < 0) std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace

// The shoelace sum: positive for counter-clockwise points, negative for clockwise ones. The square
// (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4. No points give 0.
float PolygonClipper::signedArea(std::span<const Vec2> points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 p = points[i], q = points[(i + 1) % points.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

bool PolygonClipper::isConvex(std::span<const Vec2> points) {
  const std::size_t n = points.size();
  if (n < 3 || std::fabs(signedArea(points)) <= kEpsilon) return false;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    const float turn = side(a, b, c.x, c.y);
    // Points in a straight line or repeated points hardly turn, and so have no say in the
    // direction.
    if (std::fabs(turn) <= kEpsilon) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

PolygonClipper::Polygon PolygonClipper::intersect(const Polygon& subject, std::span<const Vec2> clip) {
  const std::vector<Vec2> edges = counterClockwise(clip);
  Polygon current = subject, inside, outside;
  for (std::size_t i = 0; i < edges.size() && !current.empty(); ++i) {
    split(current, edges[i], edges[(i + 1) % edges.size()], inside, outside);
    current.swap(inside);
  }
  return hasArea(current) ? current : Polygon{};
}

std::vector<PolygonClipper::Polygon> PolygonClipper::subtract(const Polygon& subject, std::span<const Vec2> clip) {
  const std::vector<Vec2> edges = counterClockwise(clip);
  std::vector<Polygon> pieces;
  Polygon current = subject, inside, outside;
  for (std::size_t i = 0; i < edges.size() && !current.empty(); ++i) {
    split(current, edges[i], edges[(i + 1) % edges.size()], inside, outside);
    // This piece lies outside the current edge but inside all earlier ones, so pieces do not
    // overlap. A 4 x 4 square minus a centred 2 x 2 one gives areas 4, 3, 3 and 2, together 12.
    // What remains after the last edge is the intersection, which is dropped.
    if (hasArea(outside)) pieces.push_back(outside);
    current.swap(inside);
  }
  return pieces;
}

void PolygonClipper::cutToRect(std::span<const Vertex> vertices, std::span<const int> indices, const PixelRect& rect,
                               std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
  const auto left = static_cast<float>(rect.x), bottom = static_cast<float>(rect.y);
  const auto right = static_cast<float>(rect.x + rect.width), top = static_cast<float>(rect.y + rect.height);
  const std::array<Vec2, 4> box{Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
  auto corner = [&](std::size_t i) -> const Vertex* {
    const int k = indices[i];
    return k >= 0 && static_cast<std::size_t>(k) < vertices.size() ? &vertices[static_cast<std::size_t>(k)] : nullptr;
  };
  // One or two indices left over at the end form no triangle and are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex *a = corner(i), *b = corner(i + 1), *c = corner(i + 2);
    // An index outside the vertex list drops its whole triangle.
    if (!a || !b || !c) continue;
    const Polygon triangle{*a, *b, *c};
    // A triangle outside the rectangle comes back empty, and an empty polygon appends nothing.
    appendFan(intersect(triangle, box), outVertices, outIndices);
  }
}

void PolygonClipper::appendFan(const Polygon& polygon, std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
  // Taken before the insert, as the new indices must count from the vertices already in the list.
  // With 10 there, a four-cornered polygon adds 10, 11, 12 and 10, 12, 13.
  const int first = static_cast<int>(outVertices.size());
  outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
  for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
    outIndices.insert(outIndices.end(), {first, first + k, first + k + 1});
  }
}

}  // namespace platform
