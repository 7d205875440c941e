#pragma once

#include "platform/core/DrawContext.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace platform {

// Draws triangles with SDL_RenderGeometry, flipping y (ours is up, SDL's down). Consecutive
// calls with the same texture, blend and clip rectangle are gathered into one SDL call; flush()
// sends the rest. Textures go to the renderer in `uploadFormat`.
class SdlDrawContext : public DrawContext {
 public:
  SdlDrawContext(SDL_Renderer* renderer, int screenHeight, Uint32 uploadFormat = SDL_PIXELFORMAT_RGBA32);
  ~SdlDrawContext() override;

  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc blend) override;
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendFunc blend, const PixelRect& clip) override;
  void flush();
  int getGeometryCalls() const { return geometryCalls_; }
  void resetGeometryCalls() { geometryCalls_ = 0; }

 private:
  void add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendFunc blend,
           const std::optional<PixelRect>& clip);

  SDL_Renderer* renderer_;
  float screenHeight_;
  Uint32 uploadFormat_;
  const Texture* texture_ = nullptr;
  BlendFunc blend_ = BlendFunc::Normal;
  std::optional<PixelRect> clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int geometryCalls_ = 0;
};

}  // namespace platform
