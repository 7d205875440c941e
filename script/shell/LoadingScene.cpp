/*
 * Shows a loading screen and runs one queued callback shortly after the screen enters. The scene
 * and its layer are built on first use and kept in one shared state, so later showings reuse them.
 * Each entry starts a one-shot timer, whose handler runs the callback, clears it and turns touch
 * processing back on. A callback therefore has to be queued before that timer fires.
 */
#include "script/shell/LoadingScene.h"

#include "engine/CommonHost.h"
#include "engine/ErrorTrap.h"
#include "engine/XLog.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

namespace {

struct LoadingState {
    std::function<void()> callback;
    std::shared_ptr<LoadingScene> instance;
    platform::ScenePtr SceneInstance;
    std::optional<platform::TimerId> scriptScheduleEntry;
};

LoadingState& state() {
    // Allocated once and never deleted, so no destructor runs on the kept scene and layer at
    // process exit.
    static LoadingState* loading = new LoadingState;
    return *loading;
}

} // namespace

void LoadingScene::setLoadingCallback(std::function<void()> callback) { state().callback = std::move(callback); }

bool LoadingScene::hasLoadingCallback() { return static_cast<bool>(state().callback); }

platform::ScenePtr LoadingScene::getScene() {
    if (!state().SceneInstance) {
        state().SceneInstance = platform::Scene::create();
        state().SceneInstance->addChild(create());
    }
    return state().SceneInstance;
}

std::shared_ptr<LoadingScene> LoadingScene::create() {
    if (state().instance) {
        return state().instance;
    }
    Common::setProcessTouchEvent(false);
    platform::AudioEngine::instance().setBackgroundMusicVolume(MUSIC_VOLUME);
    platform::AudioEngine::instance().setEffectsVolume(EFFECT_VOLUME);
    auto layer = std::make_shared<LoadingScene>();
    layer->setContentSize(platform::Director::instance().getWinSize());
    layer->setNodeEventEnabled(true);
    // The loading picture has no alpha; every other sheet keeps the game's default format.
    const platform::PixelFormat defaultFormat = platform::Texture::getDefaultPixelFormat();
    // The format applies when a sheet is loaded, so it is switched just around this one load and
    // the earlier value is put back.
    platform::Texture::setDefaultPixelFormat(platform::PixelFormat::RGB888);
    platform::SpriteFrameCache::instance().addSpriteFramesWithFile(SHEET_FILE);
    platform::Texture::setDefaultPixelFormat(defaultFormat);
    layer->buildLayout();
    // Kept even when buildLayout found no layout: the layer is then empty, but its timer and
    // callback still work.
    state().instance = layer;
    Common::setProcessTouchEvent(false);
    return layer;
}

void LoadingScene::buildLayout() {
    const platform::NodePtr built = UiLayoutParser::parse(LAYOUT_FILE);
    if (!built) {
        XLog::warn("LoadingScene: no layout", LAYOUT_FILE);
        return;
    }
    // Placed by its centre: a built layer would otherwise be placed by its corner.
    built->setIgnoreAnchorPointForPosition(false);
    built->setAnchorPoint({0.5f, 0.5f});
    // The node must hang under this layer before it is aligned to it below.
    if (built->getParent() != this) {
        built->removeFromParent(false);
        addChild(built);
    }
    Common::alignCenterXWithNode(*built, *this);
    Common::alignBottomWithNode(*built, *this, 0);
}

void LoadingScene::onNodeEnter() {
    Common::showLoadingBackground(false);
    // The timer's id is kept so that executeCallback can cancel it when called by other means
    // before it fires.
    state().scriptScheduleEntry =
        platform::Director::instance().getScheduler().scheduleOnce(&LoadingScene::executeCallback, CALLBACK_DELAY);
}

void LoadingScene::executeCallback() {
    Common::setProcessTouchEvent(false);
    if (state().callback) {
        // Runs from a copy, so the function stays alive even if it calls setLoadingCallback and
        // replaces the stored one.
        const auto callback = state().callback;
        ErrorTrap::run(callback);
        // Cleared after the run, so the next showing does not repeat it.
        state().callback = nullptr;
    }
    if (state().scriptScheduleEntry) {
        platform::Director::instance().getScheduler().cancel(*state().scriptScheduleEntry);
        state().scriptScheduleEntry.reset();
    }
    // Reached with no callback queued as well; otherwise touches would stay off after an empty
    // showing.
    Common::setProcessTouchEvent(true);
}
