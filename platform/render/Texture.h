#pragma once

#include "platform/render/PixelFormat.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// An RGBA image in memory plus the SDL textures uploaded from it, one per renderer.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Takes ownership of the surface (converted to RGBA when needed); nullptr gives nullptr.
  static TexturePtr fromSurface(SDL_Surface* surface);
  // PNG or JPEG bytes; nullptr when they do not decode.
  static TexturePtr fromEncoded(std::string_view bytes);
  static TexturePtr createBlank(int width, int height);

  static void setDefaultPixelFormat(PixelFormat format);
  static PixelFormat getDefaultPixelFormat();

  int getPixelsWide() const { return surface_->w; }
  int getPixelsHigh() const { return surface_->h; }
  PixelFormat getPixelFormat() const { return format_; }
  SDL_Surface* getSurface() const { return surface_; }

  // Call after writing into the surface so renderers upload it again.
  void markDirty() { ++version_; }
  // The SDL texture for this renderer, created or refreshed on demand; nullptr on failure.
  SDL_Texture* textureFor(SDL_Renderer* renderer) const;
  // Drops every SDL texture made for this renderer (called when the renderer goes away).
  static void releaseRenderer(SDL_Renderer* renderer);

 private:
  explicit Texture(SDL_Surface* surface);

  struct Upload {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::uint64_t version;
  };

  SDL_Surface* surface_;
  PixelFormat format_;
  std::uint64_t version_ = 0;
  mutable std::vector<Upload> uploads_;
};

}  // namespace platform
