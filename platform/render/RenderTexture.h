#pragma once

#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// An off-screen picture that node trees are drawn into (its origin at the bottom-left, y up),
// shown by its own sprite child and savable as PNG.
class RenderTexture : public Node {
 public:
  // nullptr when the surface or its software renderer cannot be made.
  static RenderTexturePtr create(int width, int height);
  ~RenderTexture() override;

  void clear(Color4B color);
  // Draws the tree as placed by its own position, scale and rotation inside the picture.
  void drawNode(Node& node);
  const TexturePtr& getTexture() const { return texture_; }
  const SpritePtr& getSprite() const { return sprite_; }
  bool saveToFile(const std::string& path) const;

 private:
  RenderTexture(TexturePtr texture, SDL_Renderer* renderer);

  TexturePtr texture_;
  SDL_Renderer* renderer_;
  SpritePtr sprite_;
};

}  // namespace platform
