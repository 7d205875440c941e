/*
 * Creates animations through a factory; the constructor is private, so make_shared could not call
 * it.
 */
#include "platform/render/Animation.h"

namespace platform {

AnimationPtr Animation::create(std::string name, std::vector<SpriteFramePtr> frames, double delayPerUnit) {
  return AnimationPtr(new Animation(std::move(name), std::move(frames), delayPerUnit));
}

}  // namespace platform
