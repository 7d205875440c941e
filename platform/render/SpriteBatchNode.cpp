/*
 * Creates batch nodes from a texture or an image file; both ways pass through createWithTexture,
 * where a null texture gives nullptr instead of a node.
 */
#include "platform/render/SpriteBatchNode.h"

#include "platform/render/TextureCache.h"

namespace platform {

SpriteBatchNodePtr SpriteBatchNode::createWithTexture(TexturePtr texture, int capacity) {
  if (!texture) return nullptr;
  return SpriteBatchNodePtr(new SpriteBatchNode(std::move(texture), capacity));
}

SpriteBatchNodePtr SpriteBatchNode::create(const std::string& imageFile, int capacity) {
  return createWithTexture(TextureCache::instance().addImage(imageFile), capacity);
}

}  // namespace platform
