/*
 * Draws node trees into a texture's own surface through a software renderer and shows that texture
 * with a child sprite. clear and drawNode both flush SDL's queued commands before marking the
 * texture dirty, so the surface already holds the new pixels by then.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/SdlDrawContext.h"

#include <SDL_image.h>

namespace platform {

RenderTexture::RenderTexture(TexturePtr texture, SDL_Renderer* renderer)
    : texture_(std::move(texture)), renderer_(renderer), sprite_(Sprite::createWithTexture(texture_)) {
  setContentSize(sprite_->getContentSize());
  sprite_->setAnchorPoint(Vec2{0, 0});
  addChild(sprite_);
}

RenderTexture::~RenderTexture() {
  // Goes first, while the renderer pointer is still valid. The member texture_ is released after
  // this body, so the surface outlives the renderer drawing into it.
  Texture::releaseRenderer(renderer_);
  SDL_DestroyRenderer(renderer_);
}

RenderTexturePtr RenderTexture::create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  TexturePtr texture = Texture::createBlank(width, height);
  if (!texture) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(texture->getSurface());
  if (!renderer) return nullptr;
  return RenderTexturePtr(new RenderTexture(std::move(texture), renderer));
}

void RenderTexture::clear(Color4B color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
  SDL_RenderFlush(renderer_);
  texture_->markDirty();
}

void RenderTexture::drawNode(Node& node) {
  {
    // The inner block destroys the context before SDL is flushed.
    SdlDrawContext context(renderer_, texture_->getPixelsWide(), texture_->getPixelsHigh());
    node.visit(context, AffineTransform::identity(), 255);
  }
  SDL_RenderFlush(renderer_);
  texture_->markDirty();
}

bool RenderTexture::saveToFile(const std::string& path) const {
  return IMG_SavePNG(texture_->getSurface(), path.c_str()) == 0;
}

}  // namespace platform
