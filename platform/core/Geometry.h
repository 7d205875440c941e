/*
 * Defines small value types for points, rectangles, colours and affine transforms, with the short
 * operations inline and constexpr. Rect combines a Vec2 origin with a Size, Color4B and Color4F
 * convert into each other, and AffineTransform maps both points and rectangles. Equality compares
 * the members exactly, so floats that differ only by rounding are unequal.
 */
#pragma once

#include <cstdint>

namespace platform {

// Screen space has y up and its origin at the bottom left; rotations are in degrees, clockwise.

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // At run time a zero s yields infinities or NaN, not an error.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const;
  float distance(Vec2 other) const;
  // Zero for perpendicular vectors and negative when they point more than 90 degrees apart.
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size&) const = default;
};

// Stored as a corner and a size, with the edges computed on demand. Sizes are expected not to be
// negative: with a negative width getMaxX falls below getMinX and containsPoint matches nothing.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }
  constexpr float getMaxY() const { return origin.y + size.height; }

  // Edges count as inside.
  bool containsPoint(Vec2 point) const;
  // Rectangles that only touch at an edge do not intersect.
  bool intersectsRect(const Rect& other) const;
  Rect unionWithRect(const Rect& other) const;

  constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color3B&) const = default;
};

// Channels run from 0 to 255; the default is opaque white.
struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
      : r(pr), g(pg), b(pb), a(pa) {}
  constexpr Color4B(Color3B c, std::uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}

  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color4F() = default;
  constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
  // Explicit, so a byte colour does not become a float one unnoticed; 255 becomes 1 and 51 becomes
  // 0.2.
  explicit constexpr Color4F(Color4B c)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  // Channels are clamped to [0, 1] and rounded.
  Color4B toColor4B() const;

  constexpr bool operator==(const Color4F&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity, which is why identity() can return an empty initializer. The
  // braces elsewhere rely on this field order: a, b, c, d, tx, ty.
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  // Scales about the origin; a negative factor mirrors that axis.
  static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotationClockwise(float degrees);
  // The transform that applies `first`, then `second`.
  static AffineTransform concat(const AffineTransform& first, const AffineTransform& second);

  // Includes the translation, so it suits positions rather than directions: translation(10, 0)
  // takes (1, 2) to (11, 2).
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned bounds of the transformed rectangle.
  Rect apply(const Rect& r) const;
  // A singular transform inverts to identity.
  AffineTransform inverted() const;

  constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace platform
