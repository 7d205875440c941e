#pragma once

#include <memory>

#include "platform/core/Node.h"

namespace platform {

class Scene;
using ScenePtr = std::shared_ptr<Scene>;

// The root of a running tree; as large as the screen.
class Scene : public Node {
 public:
  static ScenePtr create();

  Scene();
};

}  // namespace platform
