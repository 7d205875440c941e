#include "script/meta/StartScene.h"

#include "engine/XLog.h"
#include "platform/core/Director.h"
#include "platform/core/LayerColor.h"
#include "script/shell/Helper.h"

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
