#pragma once

#include "platform/core/DrawContext.h"

#include <SDL.h>

#include <vector>

namespace platform {

// Draws triangles with SDL_RenderGeometry, flipping y (ours is up, SDL's down). Consecutive
// calls with the same texture and blend are gathered into one SDL call; flush() sends the rest.
class SdlDrawContext : public DrawContext {
 public:
  SdlDrawContext(SDL_Renderer* renderer, int screenHeight);
  ~SdlDrawContext() override;

  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc blend) override;
  void flush();
  int getGeometryCalls() const { return geometryCalls_; }
  void resetGeometryCalls() { geometryCalls_ = 0; }

 private:
  SDL_Renderer* renderer_;
  float screenHeight_;
  const Texture* texture_ = nullptr;
  BlendFunc blend_ = BlendFunc::Normal;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int geometryCalls_ = 0;
};

}  // namespace platform
