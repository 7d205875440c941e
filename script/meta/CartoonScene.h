#pragma once

#include "engine/LayerExtend.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"

#include <memory>

// The story, shown once at the first press of play: the pictures of "CartoonScene.json" play their
// own sequences, and after the tuning value "CartoonSceneTime" seconds, or at once on the skip
// button, the player goes on to the map. Built at its first entry; kept for the run.
class CartoonScene : public LayerExtend<platform::Layer> {
public:
    static constexpr const char* LAYOUT_FILE = "CartoonScene.json";
    static constexpr const char* EVENT_DELAY_REPLACESCENE = "delay_for_replacescene";

    static platform::ScenePtr getScene();
    // The story's layout layer (the record of the running scene names it).
    static platform::NodePtr getLayer();
    static std::shared_ptr<CartoonScene> create();
    // Null before the story was built.
    static std::shared_ptr<CartoonScene> instance();

    static void OnSkipbuttonClick();
    static void OnPlayEnd();

    const platform::NodePtr& uiLayer() const { return UILayer_; }

    // For tests: forgets the scene.
    static void resetInstance();

    CartoonScene() = default;

protected:
    void onNodeEnter() override;

private:
    platform::NodePtr UILayer_;
};
