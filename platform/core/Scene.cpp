/*
 * Creates a node that takes its content size from the director's window size at construction.
 */
#include "platform/core/Scene.h"

#include "platform/core/Director.h"

namespace platform {

ScenePtr Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().getWinSize());
}

}  // namespace platform
