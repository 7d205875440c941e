#pragma once

#include "engine/LayerExtend.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>

// The hand-over screen between two scenes. Whoever needs a heavy step done queues one callback and
// switches here; the callback runs one frame after the screen shows, with the host's touch
// processing off, and every showing runs at most one queued callback.
class LoadingScene : public LayerExtend<platform::Layer> {
public:
    static constexpr const char* LAYOUT_FILE = "LoadingScene.json";
    static constexpr const char* SHEET_FILE = "loading.plist";
    static constexpr double CALLBACK_DELAY = 0.001;
    static constexpr float MUSIC_VOLUME = 0.3f;
    static constexpr float EFFECT_VOLUME = 1.0f;

    // Queues the callback for the next showing; a later call before it replaces it.
    static void setLoadingCallback(std::function<void()> callback);
    static bool hasLoadingCallback();

    // The scene holding the loading layer, made on first call and kept for the run.
    static platform::ScenePtr getScene();
    // The loading layer, built once.
    static std::shared_ptr<LoadingScene> create();

    // The scheduler step after an entry: runs the queued callback once, then lets touches in.
    static void executeCallback();

protected:
    void onNodeEnter() override;

private:
    void buildLayout();
};
