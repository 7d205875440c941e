#pragma once

#include "platform/core/Node.h"

// Where the meta game's dialogs go when told to open on a scene. A scene's root layer stands for
// its layout layer: the map's for the map's layout, the level scene's for the level's UI layer;
// any other parent is the layer itself.
namespace DialogParent {

// The map scene tells its root and layout layers once it is built.
void setMapScene(const platform::NodePtr& root, const platform::NodePtr& layoutLayer);
// Null before the map scene was built.
platform::NodePtr mapRoot();
platform::NodePtr mapLayer();

platform::NodePtr layerFor(const platform::NodePtr& parent);

// For tests: forgets the map.
void reset();

}  // namespace DialogParent
