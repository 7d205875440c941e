/*
 * Remembers the map's root and layout layers and turns a scene root into the layer that dialogs
 * belong on.
 */
#include "script/meta/DialogParent.h"

#include "script/level/LevelViewer.h"

namespace DialogParent {

namespace {

struct Map {
    // Weak pointers, so this record does not keep a closed map alive; the getters then return
    // null.
    std::weak_ptr<platform::Node> root;
    std::weak_ptr<platform::Node> layer;
};

Map& map()
{
    static auto* scene = new Map;
    return *scene;
}

}  // namespace

void setMapScene(const platform::NodePtr& root, const platform::NodePtr& layoutLayer)
{
    map() = {root, layoutLayer};
}

platform::NodePtr mapRoot() { return map().root.lock(); }
platform::NodePtr mapLayer() { return map().layer.lock(); }

platform::NodePtr layerFor(const platform::NodePtr& parent)
{
    // Without the null check a null parent would match a map that is gone; instead it falls
    // through and comes back as null.
    if (parent && parent == mapRoot())
        return mapLayer();
    if (auto level = LevelViewer::instance(); level && parent == level)
        return LevelViewer::UILayer;
    return parent;
}

void reset() { map() = {}; }

}  // namespace DialogParent
