#pragma once

#include "platform/core/Node.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {

class SpriteBatchNode;
using SpriteBatchNodePtr = std::shared_ptr<SpriteBatchNode>;

// A parent for sprites of one texture. The renderer already joins consecutive draws of one
// texture into one call, so the batch only has to keep its sprites together in the tree.
class SpriteBatchNode : public Node {
 public:
  static constexpr int kDefaultCapacity = 29;

  static SpriteBatchNodePtr createWithTexture(TexturePtr texture, int capacity = kDefaultCapacity);
  // nullptr when the image cannot be read.
  static SpriteBatchNodePtr create(const std::string& imageFile, int capacity = kDefaultCapacity);

  const TexturePtr& getTexture() const { return texture_; }
  int getCapacity() const { return capacity_; }

 private:
  SpriteBatchNode(TexturePtr texture, int capacity) : texture_(std::move(texture)), capacity_(capacity) {}

  TexturePtr texture_;
  int capacity_;
};

}  // namespace platform
