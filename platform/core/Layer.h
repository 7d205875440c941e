#pragma once

#include <memory>

#include "platform/core/Node.h"

namespace platform {

class Layer;
using LayerPtr = std::shared_ptr<Layer>;

// A screen-sized node whose lower-left corner sits at its position; it scales about its centre.
class Layer : public Node {
 public:
  static LayerPtr create();

  Layer();
};

}  // namespace platform
