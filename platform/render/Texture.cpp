#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <set>

namespace platform {

namespace {

PixelFormat defaultFormat = PixelFormat::RGBA8888;

// Every live texture, so a renderer that goes away can drop its uploads. Never destroyed: caches
// that are themselves statics still free textures while the program exits.
std::set<Texture*>& liveTextures() {
  static auto* textures = new std::set<Texture*>;
  return *textures;
}

}  // namespace

Texture::Texture(SDL_Surface* surface) : surface_(surface), format_(defaultFormat) {
  liveTextures().insert(this);
}

Texture::~Texture() {
  liveTextures().erase(this);
  for (const Upload& upload : uploads_) SDL_DestroyTexture(upload.texture);
  SDL_FreeSurface(surface_);
}

TexturePtr Texture::fromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  return TexturePtr(new Texture(surface));
}

TexturePtr Texture::fromEncoded(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  return fromSurface(IMG_Load_RW(stream, 1));
}

TexturePtr Texture::createBlank(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  return fromSurface(surface);
}

void Texture::setDefaultPixelFormat(PixelFormat format) { defaultFormat = format; }

PixelFormat Texture::getDefaultPixelFormat() { return defaultFormat; }

SDL_Texture* Texture::textureFor(SDL_Renderer* renderer) const {
  auto found = std::find_if(uploads_.begin(), uploads_.end(),
                            [renderer](const Upload& upload) { return upload.renderer == renderer; });
  if (found == uploads_.end()) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             surface_->w, surface_->h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, surface_->pixels, surface_->pitch);
    uploads_.push_back({renderer, texture, version_});
    return texture;
  }
  if (found->version != version_) {
    SDL_UpdateTexture(found->texture, nullptr, surface_->pixels, surface_->pitch);
    found->version = version_;
  }
  return found->texture;
}

void Texture::releaseRenderer(SDL_Renderer* renderer) {
  for (Texture* texture : liveTextures()) {
    auto& uploads = texture->uploads_;
    for (const Upload& upload : uploads) {
      if (upload.renderer == renderer) SDL_DestroyTexture(upload.texture);
    }
    std::erase_if(uploads, [renderer](const Upload& upload) { return upload.renderer == renderer; });
  }
}

}  // namespace platform
