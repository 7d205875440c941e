#pragma once

#include "platform/core/Scene.h"
#include "platform/core/Geometry.h"

namespace vemko {

// A scene that shows what the renderer can draw (sprites, nine-slice, tiles, clipping, progress,
// labels, particles, a frame animation), built from pictures drawn in code.
class DemoScene {
 public:
  static platform::ScenePtr create(platform::Size screen);
};

}  // namespace vemko
