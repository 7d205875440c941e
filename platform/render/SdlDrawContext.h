#pragma once

#include "platform/core/DrawContext.h"
#include "platform/render/ScaledBlitter.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

namespace platform {

// Draws triangles with SDL_RenderGeometry, flipping y (ours is up, SDL's down). Consecutive
// calls with the same texture, blend and clip rectangle are gathered into one SDL call; flush()
// sends the rest. Textures go to the renderer in `uploadFormat`. A call wholly off the screen is
// dropped before its texture is decoded: a sheet is only decoded once something on it shows.
class SdlDrawContext : public DrawContext {
 public:
  SdlDrawContext(SDL_Renderer* renderer, int screenWidth, int screenHeight, Uint32 uploadFormat = SDL_PIXELFORMAT_RGBA32);
  ~SdlDrawContext() override;

  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc blend) override;
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendFunc blend, const PixelRect& clip) override;
  void flush();
  // The frame starts cleared to `colour`. The clear is left out when the frame's first copy
  // overwrites every pixel of a software renderer's target (a full-screen backdrop): on such a
  // target a clear is a pass over the whole screen that nothing shows.
  void startFrame(SDL_Color colour);
  // Whether a call's vertices (y up) lie wholly off a screen of that size.
  static bool isOffScreen(std::span<const Vertex> vertices, float screenWidth, float screenHeight);
  // The surface a software renderer draws into: scaled copies are then drawn by
  // ScaledBlitter, the same pixels faster. nullptr leaves everything to SDL.
  void setDirectTarget(SDL_Surface* target) { directTarget_ = target; }
  int getGeometryCalls() const { return geometryCalls_; }
  void resetGeometryCalls() { geometryCalls_ = 0; }

 private:
  // Twice a triangle's area in pixels times the sheet's larger side, kept well below the
  // software rasteriser's integer range.
  static constexpr double kMaxAreaTimesTexels = 1 << 28;

  void add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendFunc blend,
           const std::optional<PixelRect>& clip);
  bool isCopiedAsRectangle(const std::array<int, 3>& first, const std::array<int, 3>& second) const;
  std::optional<std::array<int, 2>> copiedCorners(const std::array<int, 3>& first,
                                                  const std::array<int, 3>& second) const;
  void submit(SDL_Texture* sdlTexture, std::span<const int> batch);
  void drawBatchWithBlitter(SDL_Texture* sdlTexture, SDL_BlendMode blend, std::span<const int> batch);
  SDL_Rect sdlClip() const;
  std::optional<ScaledBlitter::Copy> copyOf(const std::array<int, 2>& corners, SDL_BlendMode blend) const;
  int splitsNeeded(int a, int b, int c, const Texture* texture) const;
  void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int splits, std::vector<int>& out);
  std::vector<int> arrangeBatch();
  bool copiesWithoutBlending() const;
  bool overwritesWholeTarget(SDL_BlendMode blend) const;
  void clearIfPending();

  SDL_Renderer* renderer_;
  float screenWidth_;
  float screenHeight_;
  Uint32 uploadFormat_;
  const Texture* texture_ = nullptr;
  BlendFunc blend_ = BlendFunc::Normal;
  std::optional<PixelRect> clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> splits_;  // one for each triangle of indices_: how often it is quartered
  SDL_Surface* directTarget_ = nullptr;
  std::optional<SDL_Color> pendingClear_;
  int geometryCalls_ = 0;
};

}  // namespace platform
