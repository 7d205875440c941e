#pragma once

#include <span>

#include "platform/core/Geometry.h"

namespace platform {

class Texture;  // defined by the renderer

enum class BlendFunc {
  Normal,    // source alpha over the destination
  Additive,  // source alpha added to the destination
  Multiply,  // destination multiplied by the source colour
  Opaque,    // source replaces the destination
};

// One corner of a triangle in screen space; u, v in [0, 1] of the texture.
struct Vertex {
  float x = 0;
  float y = 0;
  Color4B color;
  float u = 0;
  float v = 0;
};

// A rectangle of whole pixels of the frame: columns x to x + width - 1 from the left, rows y to
// y + height - 1 from the bottom.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where nodes draw: the renderer implements it over SDL; tests can record what is drawn.
class DrawContext {
 public:
  using Vertex = platform::Vertex;

  virtual ~DrawContext() = default;

  // A null texture draws the triangles in their vertex colours.
  virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, BlendFunc blend) = 0;
  // The same, but only what falls on the pixels of `clip`.
  virtual void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, BlendFunc blend, const PixelRect& clip) = 0;
};

}  // namespace platform
