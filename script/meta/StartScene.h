#pragma once

#include "engine/LayerExtend.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"

#include <memory>

// The title scene, as far as start-up needs it: one scene, built on first use and kept, whose root
// layer carries Helper::TAG_ROOTLAYER. This plain scene stands in until the title screen is built;
// a tap goes to the map.
class StartScene : public LayerExtend<platform::Layer> {
public:
    static platform::ScenePtr getScene();
    // The title's layout layer (the record of the running scene names it).
    static platform::NodePtr getLayer();
    // Through the loading scene, which caches the map's resources, to the map.
    static void enterMap();

protected:
    void onNodeEnter() override;
    void onNodeExit() override;
    bool onTouchBegan(float x, float y) override;
    void onTouchEnd(float x, float y) override;
};
