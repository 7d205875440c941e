/*
 * Clips triangles against the stencil's polygons and hands what shows to the target.
 * drawTriangles() walks the indices one sprite or lone triangle at a time and lets fateOf()
 * decide; kept units and the pieces from cut() gather in a run, which flushRun() passes on in one
 * call. Units shown through pixel rectangles go to the target directly, so the run is flushed
 * before them to keep the drawing order. overlapping_ is scratch that fateOf() and clipTriangle()
 * each refill, and the run is empty again whenever drawTriangles() returns.
 */
#include "platform/render/ClippedDrawContext.h"

#include "platform/render/PolygonClipper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Reads points[0] first, so there must be at least one point.
template <typename Points>
std::array<float, 4> boundsOf(const Points& points) {
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const auto& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX, maxY};
}

// The sign is tested before the cast, which would turn -1 into a huge index.
bool validIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

// Two triangles in a row that share an edge: one sprite.
bool sharesEdge(std::span<const int> six) {
  // Counts how many corners of the second triangle are also in the first, by index and not by
  // position. For 0,1,2 and 2,1,3 the corners 2 and 1 match, which makes 2; a repeated triangle
  // makes 3 and is no sprite.
  int shared = 0;
  for (int k = 3; k < 6; ++k) shared += six[k] == six[0] || six[k] == six[1] || six[k] == six[2];
  return shared == 2;
}

// The pixels whose centres lie inside the rectangle: what a renderer fills for it.
PixelRect pixelsInside(float minX, float minY, float maxX, float maxY) {
  // A centre on the low edge counts and one on the high edge does not, so rectangles that touch
  // never claim the same pixel. From 1.5 to 3.5 gives left 1 and right 3: pixels 1 and 2.
  const int left = static_cast<int>(std::ceil(minX - 0.5f)), right = static_cast<int>(std::ceil(maxX - 0.5f));
  const int bottom = static_cast<int>(std::ceil(minY - 0.5f)), top = static_cast<int>(std::ceil(maxY - 0.5f));
  return PixelRect{left, bottom, right - left, top - bottom};
}

// Every pixel the bounds reach into.
PixelRect pixelsTouched(float minX, float minY, float maxX, float maxY) {
  // Rounds outwards, so from 1.2 to 3.1 gives left 1 and right 4: pixels 1 to 3.
  const int left = static_cast<int>(std::floor(minX)), right = static_cast<int>(std::ceil(maxX));
  const int bottom = static_cast<int>(std::floor(minY)), top = static_cast<int>(std::ceil(maxY));
  return PixelRect{left, bottom, right - left, top - bottom};
}

// Sizes are held at 0 or more, so rectangles that lie apart give an empty result instead of a
// negative width.
PixelRect intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
  return PixelRect{left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

// `from` without the pixels of `hole`, as up to four rectangles that do not overlap.
void subtract(const PixelRect& from, const PixelRect& hole, std::vector<PixelRect>& out) {
  const PixelRect cut = intersection(from, hole);
  if (cut.empty()) {
    out.push_back(from);
    return;
  }
  // Below and above take the full width, left and right only the height of the cut, so no corner
  // is counted twice. A 10x10 square with a 2x2 hole at 4,4 leaves 40 + 40 + 8 + 8 = 96 pixels.
  const PixelRect pieces[] = {
      {from.x, from.y, from.width, cut.y - from.y},                                          // below
      {from.x, cut.y + cut.height, from.width, from.y + from.height - cut.y - cut.height},  // above
      {from.x, cut.y, cut.x - from.x, cut.height},                                           // left
      {cut.x + cut.width, cut.y, from.x + from.width - cut.x - cut.width, cut.height},       // right
  };
  for (const PixelRect& piece : pieces) {
    if (!piece.empty()) out.push_back(piece);
  }
}

// The pieces are built in scratch because one rectangle may become several; the swap lets both
// buffers be reused.
void subtractFromAll(std::vector<PixelRect>& rects, const PixelRect& hole, std::vector<PixelRect>& scratch) {
  scratch.clear();
  for (const PixelRect& rect : rects) subtract(rect, hole, scratch);
  rects.swap(scratch);
}

// Every edge, the closing one included, must be exactly level or exactly vertical. A polygon that
// is even slightly turned gives nullopt and is clipped by geometry instead.
std::optional<PixelRect> uprightPixels(const std::vector<Vec2>& points) {
  if (points.size() != 4) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return std::nullopt;
  }
  const auto b = boundsOf(points);
  return pixelsInside(b[0], b[1], b[2], b[3]);
}

}  // namespace

// Strict comparisons: boxes that merely touch share no area and do not overlap.
bool ClippedDrawContext::Bounds::overlaps(const Bounds& other) const {
  return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
}

ClippedDrawContext::ClippedDrawContext(DrawContext& target, const std::vector<std::vector<Vec2>>& stencil,
                                       bool inverted)
    : target_(target), inverted_(inverted) {
  for (const auto& polygon : stencil) {
    // Fewer than three points enclose no area, and boundsOf() could not read an empty polygon. The
    // shapes are copies, so the stencil need not outlive the constructor, but the target must
    // outlive this object.
    if (polygon.size() < 3) continue;
    const auto b = boundsOf(polygon);
    shapes_.push_back(Shape{polygon, Bounds{b[0], b[1], b[2], b[3]}, uprightPixels(polygon)});
  }
}

void ClippedDrawContext::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices, BlendFunc blend) {
  auto valid = [&](std::span<const int> unit) {
    return std::all_of(unit.begin(), unit.end(), [&](int k) { return validIndex(k, vertices.size()); });
  };
  std::vector<PixelRect> rects;
  for (std::size_t i = 0; i + 2 < indices.size();) {
    // Six indices are tried first and three otherwise, so a lone triangle does not stop the sprite
    // after it from being found. One or two indices left over at the end are ignored.
    const bool sprite = i + 5 < indices.size() && valid(indices.subspan(i, 6)) && sharesEdge(indices.subspan(i, 6));
    const std::span<const int> unit = indices.subspan(i, sprite ? 6 : 3);
    i += unit.size();
    // Only the triangle with the bad index is skipped; the next one starts three indices on.
    if (!sprite && !valid(unit)) continue;
    switch (fateOf(vertices, unit, rects)) {
      case Fate::Keep: runIndices_.insert(runIndices_.end(), unit.begin(), unit.end()); break;
      case Fate::Drop: break;
      case Fate::Cut: cut(vertices, unit); break;
      case Fate::InRects:
        // What was gathered so far lies beneath this unit, so it has to be drawn first.
        flushRun(texture, vertices, blend);
        for (const PixelRect& rect : rects) target_.drawTrianglesInRect(texture, vertices, unit, blend, rect);
        break;
    }
  }
  flushRun(texture, vertices, blend);
}

// A clip of ours inside a rectangle of the clip around us: cut to the rectangle, then clipped.
void ClippedDrawContext::drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices,
                                             std::span<const int> indices, BlendFunc blend, const PixelRect& clip) {
  std::vector<Vertex> pieceVertices;
  std::vector<int> pieceIndices;
  PolygonClipper::cutToRect(vertices, indices, clip, pieceVertices, pieceIndices);
  if (!pieceIndices.empty()) drawTriangles(texture, pieceVertices, pieceIndices, blend);
}

ClippedDrawContext::Fate ClippedDrawContext::fateOf(std::span<const Vertex> vertices, std::span<const int> unit,
                                                    std::vector<PixelRect>& rects) {
  float minX = vertices[static_cast<std::size_t>(unit[0])].x, maxX = minX;
  float minY = vertices[static_cast<std::size_t>(unit[0])].y, maxY = minY;
  for (int k : unit) {
    const Vertex& v = vertices[static_cast<std::size_t>(k)];
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  // The box is a cheap first test: a shape whose bounds miss it can neither contain nor cut the
  // unit.
  const Bounds box{minX, minY, maxX, maxY};
  overlapping_.clear();
  bool allUpright = true;
  for (const Shape& shape : shapes_) {
    if (!shape.bounds.overlaps(box)) continue;
    // One shape that holds the whole unit settles it, whatever the others do. A unit covered only
    // by several shapes together is not noticed here and goes on to the rectangles or the cut.
    if (containsAll(shape, vertices, unit)) return inverted_ ? Fate::Drop : Fate::Keep;
    overlapping_.push_back(&shape);
    allUpright = allUpright && shape.pixels;
  }
  if (overlapping_.empty()) return inverted_ ? Fate::Keep : Fate::Drop;
  // A single slanted shape among those that overlap is enough to need real cutting, as pixel
  // rectangles cannot describe its edge.
  if (!allUpright) return Fate::Cut;

  const PixelRect touched = pixelsTouched(minX, minY, maxX, maxY);
  std::vector<PixelRect> scratch;
  rects.clear();
  if (inverted_) {
    rects.push_back(touched);
    for (const Shape* shape : overlapping_) subtractFromAll(rects, *shape->pixels, scratch);
    // Nothing was taken away from the touched pixels, so the unit can stay in the run without a
    // clip rectangle.
    if (rects.size() == 1 && rects[0] == touched) return Fate::Keep;
  } else {
    // Each rectangle less the ones before it, so that overlapping ones draw no pixel twice.
    std::vector<PixelRect> part;
    // With stencil rectangles over x 0 to 6 and 4 to 10 and a unit over 0 to 10, the first gives 0
    // to 6 and the second, less the first, 6 to 10.
    for (std::size_t n = 0; n < overlapping_.size(); ++n) {
      part.assign(1, intersection(touched, *overlapping_[n]->pixels));
      if (part[0].empty()) continue;
      for (std::size_t earlier = 0; earlier < n && !part.empty(); ++earlier)
        subtractFromAll(part, *overlapping_[earlier]->pixels, scratch);
      rects.insert(rects.end(), part.begin(), part.end());
    }
    if (rects.size() == 1 && rects[0] == touched) return Fate::Keep;
  }
  return rects.empty() ? Fate::Drop : Fate::InRects;
}

// Tests only the corners: the polygon is convex, so if they are all inside, the triangles between
// them are too. A corner exactly on an edge counts as inside.
bool ClippedDrawContext::containsAll(const Shape& shape, std::span<const Vertex> vertices,
                                     std::span<const int> unit) const {
  const std::vector<Vec2>& polygon = shape.points;
  const bool counterClockwise = PolygonClipper::signedArea(polygon) > 0;
  for (int k : unit) {
    const Vertex& vertex = vertices[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      // The sign tells the side of the edge a to b, and which side is inside depends on the
      // winding. For the edge 0,0 to 10,0 of a counterclockwise polygon, the corner 5,-1 gives -10
      // and lies outside.
      const float cross = (b.x - a.x) * (vertex.y - a.y) - (b.y - a.y) * (vertex.x - a.x);
      if (counterClockwise ? cross < 0 : cross > 0) return false;
    }
  }
  return true;
}

void ClippedDrawContext::cut(std::span<const Vertex> vertices, std::span<const int> unit) {
  // The copy is made at the first cut of a run only. It keeps the caller's order, so indices
  // already gathered, and those of units kept later, still point at the right corners.
  if (!runCopied_) {
    runVertices_.assign(vertices.begin(), vertices.end());
    runCopied_ = true;
  }
  std::vector<Polygon> pieces;
  for (std::size_t i = 0; i < unit.size(); i += 3) {
    pieces.clear();
    clipTriangle(Polygon{vertices[static_cast<std::size_t>(unit[i])], vertices[static_cast<std::size_t>(unit[i + 1])],
                         vertices[static_cast<std::size_t>(unit[i + 2])]},
                 pieces);
    for (const Polygon& piece : pieces) PolygonClipper::appendFan(piece, runVertices_, runIndices_);
  }
}

void ClippedDrawContext::flushRun(const Texture* texture, std::span<const Vertex> vertices, BlendFunc blend) {
  if (!runIndices_.empty()) {
    if (runCopied_) {
      target_.drawTriangles(texture, runVertices_, runIndices_, blend);
    } else {
      target_.drawTriangles(texture, vertices, runIndices_, blend);
    }
  }
  // Must be emptied even when nothing was drawn: the indices belong to this caller's vertices and
  // mean nothing in the next call.
  runIndices_.clear();
  runVertices_.clear();
  runCopied_ = false;
}

void ClippedDrawContext::clipTriangle(const Polygon& triangle, std::vector<Polygon>& out) {
  const auto b = boundsOf(triangle);
  const Bounds box{b[0], b[1], b[2], b[3]};
  // Gathered anew for each triangle, whose box may be smaller than that of its sprite and so meet
  // fewer shapes.
  overlapping_.clear();
  for (const Shape& shape : shapes_) {
    if (shape.bounds.overlaps(box)) overlapping_.push_back(&shape);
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
    Polygon inside = PolygonClipper::intersect(triangle, overlapping_[n]->points);
    if (inside.empty()) continue;
    std::vector<Polygon> pieces{std::move(inside)};
    for (std::size_t earlier = 0; earlier < n && !pieces.empty(); ++earlier) {
      std::vector<Polygon> rest;
      for (const Polygon& piece : pieces) {
        // Taking a polygon out of a piece can leave several pieces, and each of them must then be
        // cut by the remaining earlier polygons.
        auto remaining = PolygonClipper::subtract(piece, overlapping_[earlier]->points);
        rest.insert(rest.end(), remaining.begin(), remaining.end());
      }
      pieces.swap(rest);
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
  }
}

// Takes the shapes away one after another, each from what the last one left. With no overlapping
// shape the triangle comes out whole.
void ClippedDrawContext::keepOutside(const Polygon& triangle, std::vector<Polygon>& out) {
  std::vector<Polygon> pieces{triangle};
  for (const Shape* shape : overlapping_) {
    std::vector<Polygon> rest;
    for (const Polygon& piece : pieces) {
      auto remaining = PolygonClipper::subtract(piece, shape->points);
      rest.insert(rest.end(), remaining.begin(), remaining.end());
    }
    pieces.swap(rest);
    if (pieces.empty()) return;
  }
  out.insert(out.end(), pieces.begin(), pieces.end());
}

}  // namespace platform
