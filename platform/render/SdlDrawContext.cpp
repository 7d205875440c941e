#include "platform/render/SdlDrawContext.h"

#include "platform/render/Texture.h"

namespace platform {

namespace {

SDL_BlendMode sdlBlendOf(BlendFunc blend) {
  switch (blend) {
    case BlendFunc::Additive: return SDL_BLENDMODE_ADD;
    case BlendFunc::Multiply: return SDL_BLENDMODE_MOD;
    case BlendFunc::Opaque: return SDL_BLENDMODE_NONE;
    case BlendFunc::Normal: break;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, int screenHeight, Uint32 uploadFormat)
    : renderer_(renderer), screenHeight_(static_cast<float>(screenHeight)), uploadFormat_(uploadFormat) {}

SdlDrawContext::~SdlDrawContext() { flush(); }

void SdlDrawContext::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, BlendFunc blend) {
  add(texture, vertices, indices, blend, std::nullopt);
}

void SdlDrawContext::drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices,
                                         std::span<const int> indices, BlendFunc blend, const PixelRect& clip) {
  if (!clip.empty()) add(texture, vertices, indices, blend, clip);
}

void SdlDrawContext::add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         BlendFunc blend, const std::optional<PixelRect>& clip) {
  if (indices.empty()) return;
  if (!indices_.empty() && (texture != texture_ || blend != blend_ || clip != clip_)) flush();
  texture_ = texture;
  blend_ = blend;
  clip_ = clip;
  const int base = static_cast<int>(vertices_.size());
  for (const Vertex& v : vertices) {
    vertices_.push_back(SDL_Vertex{SDL_FPoint{v.x, screenHeight_ - v.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                   SDL_FPoint{v.u, v.v}});
  }
  const int count = static_cast<int>(vertices.size());
  for (int index : indices) {
    if (index >= 0 && index < count) indices_.push_back(base + index);
  }
  indices_.resize(indices_.size() / 3 * 3);
}

void SdlDrawContext::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  SDL_Texture* sdlTexture = texture_ ? texture_->textureFor(renderer_, uploadFormat_) : nullptr;
  if (sdlTexture || !texture_) {
    if (clip_) {
      // SDL's rows run down from the top.
      const SDL_Rect rect{clip_->x, static_cast<int>(screenHeight_) - clip_->y - clip_->height, clip_->width,
                          clip_->height};
      SDL_RenderSetClipRect(renderer_, &rect);
    }
    if (sdlTexture) {
      SDL_SetTextureBlendMode(sdlTexture, sdlBlendOf(blend_));
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, sdlBlendOf(blend_));
    }
    SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
    ++geometryCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
