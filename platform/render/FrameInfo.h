#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace platform {

// One frame as a sheet's frame table describes it (see SpriteFrame for the meaning of the fields).
struct FrameInfo {
  std::string name;
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size sourceSize;
};

}  // namespace platform
