/*
 * Works out distances, rectangle tests and unions, colour rounding and affine transforms.
 * Transforms are built here, chained with concat, applied to rectangles corner by corner and
 * undone with inverted.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// std::hypot avoids the overflow that squaring large coordinates could cause.
float Vec2::length() const { return std::hypot(x, y); }

float Vec2::distance(Vec2 other) const { return (*this - other).length(); }

bool Rect::containsPoint(Vec2 p) const {
  return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
  return getMinX() < o.getMaxX() && o.getMinX() < getMaxX() && getMinY() < o.getMaxY() &&
         o.getMinY() < getMaxY();
}

// An empty rectangle is not skipped: its origin still stretches the result.
Rect Rect::unionWithRect(const Rect& o) const {
  const float minX = std::min(getMinX(), o.getMinX());
  const float minY = std::min(getMinY(), o.getMinY());
  const float maxX = std::max(getMaxX(), o.getMaxX());
  const float maxY = std::max(getMaxY(), o.getMaxY());
  return {minX, minY, maxX - minX, maxY - minY};
}

namespace {
std::uint8_t toByte(float channel) {
  // Clamping comes first because a value above 255 would not fit the byte; 0.5 gives 127.5,
  // rounded to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color4B Color4F::toColor4B() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

AffineTransform AffineTransform::rotationClockwise(float degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const auto cs = static_cast<float>(std::cos(radians));
  const auto sn = static_cast<float>(std::sin(radians));
  // Clockwise with y up: (1, 0) turns towards (0, -1).
  return {cs, -sn, sn, cs, 0, 0};
}

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
  // Order matters: scaling by 2 and then moving by 10 takes x = 1 to 12, the other way round to
  // 22.
  return {t2.a * t1.a + t2.c * t1.b,           t2.b * t1.a + t2.d * t1.b,
          t2.a * t1.c + t2.c * t1.d,           t2.b * t1.c + t2.d * t1.d,
          t2.a * t1.tx + t2.c * t1.ty + t2.tx, t2.b * t1.tx + t2.d * t1.ty + t2.ty};
}

Rect AffineTransform::apply(const Rect& r) const {
  // All four corners are needed, since a rotation can make any of them the extreme one.
  const Vec2 corners[] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                          apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  // Avoids dividing by zero below; scaling by 0 on one axis is enough to get here.
  if (det == 0) return identity();
  const float inv = 1.0f / det;
  // Scaling by 2 with tx = 6 inverts to scaling by 0.5 with tx = -3, so x = 10 goes back to 2.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace platform
