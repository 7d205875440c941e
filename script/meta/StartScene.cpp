#include "script/meta/StartScene.h"

#include "engine/XLog.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Director.h"
#include "platform/core/LayerColor.h"
#include "script/features/TutorialEngine.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"

namespace {

struct TitleState {
    platform::ScenePtr scene;
    platform::NodePtr layer;
};

TitleState& state() {
    static TitleState* title = new TitleState;
    return *title;
}

} // namespace

platform::ScenePtr StartScene::getScene() {
    if (state().scene) {
        return state().scene;
    }
    const platform::Size size = platform::Director::instance().getWinSize();
    auto root = std::make_shared<StartScene>();
    root->setContentSize(size);
    root->setTag(Helper::TAG_ROOTLAYER);
    auto layer = platform::LayerColor::create({26, 42, 86, 255}, size.width, size.height);
    root->addChild(layer);
    auto hint = StrokeTTFFont::create(false);
    hint->setFontName("arial.ttf");
    hint->setFontSize(static_cast<float>(size.width / 14));
    hint->setString("Tap to play");
    hint->setAnchorPoint({0.5f, 0.5f});
    hint->setPosition(size.width / 2, size.height * 0.4f);
    layer->addChild(hint);
    // The dialogs' shared mask; the title's own layout will bring it.
    ModalLayer::prepareShared(platform::Layer::create());
    root->setNodeEventEnabled(true);
    state().scene = platform::Scene::create();
    state().scene->addChild(root);
    state().layer = layer;
    XLog::info("StartScene.getScene");
    return state().scene;
}

platform::NodePtr StartScene::getLayer() {
    getScene();
    return state().layer;
}

void StartScene::enterMap() {
    LoadingScene::setLoadingCallback([] {
        if (!Helper::getMapAnimationConfig()) Helper::cacheMapResources();
        Helper::enterMapScene();
    });
    Helper::enterLoadingScene();
}

void StartScene::onNodeEnter() {
    // Once a run (later calls do nothing); here rather than at building, which a run may skip.
    TutorialEngine::getInstance().init();
    setTouchEnable(true);
}

void StartScene::onNodeExit() { setTouchEnable(false); }

bool StartScene::onTouchBegan(float /*x*/, float /*y*/) { return true; }

void StartScene::onTouchEnd(float /*x*/, float /*y*/) { enterMap(); }
