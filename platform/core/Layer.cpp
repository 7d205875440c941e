/*
 * Builds a node that takes the director's window size once, at construction, with its anchor in
 * the middle.
 */
#include "platform/core/Layer.h"

#include "platform/core/Director.h"

namespace platform {

LayerPtr Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().getWinSize());
}

}  // namespace platform
