#pragma once

#include <memory>

#include "platform/core/Layer.h"

namespace platform {

class LayerColor;
using LayerColorPtr = std::shared_ptr<LayerColor>;

// A layer filled with one colour; the colour's alpha becomes the node's opacity.
class LayerColor : public Layer {
 public:
  // A size of 0 x 0 means the screen size.
  static LayerColorPtr create(Color4B color, float width = 0, float height = 0);

  LayerColor(Color4B color, float width, float height);

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;
};

}  // namespace platform
