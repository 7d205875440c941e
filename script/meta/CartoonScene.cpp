/*
 * Builds the story screen on first request and leads the player from it to the map. Scene and
 * layer sit in one shared state, so later calls get the same objects. Entering the scene posts a
 * delayed event; that event and the skip button both end in OnPlayEnd, which records the story as
 * seen and enters the map.
 */
#include "script/meta/CartoonScene.h"

#include "engine/EventCenter.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/StartScene.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"

namespace {

struct StoryState {
    platform::ScenePtr scene;
    std::shared_ptr<CartoonScene> instance;
};

StoryState& state()
{
    static auto* story = new StoryState;
    return *story;
}

}  // namespace

platform::ScenePtr CartoonScene::getScene()
{
    if (!state().scene) {
        auto scene = platform::Scene::create();
        // create also stores the instance, which getLayer relies on after calling getScene.
        scene->addChild(create());
        state().scene = scene;
    }
    return state().scene;
}

platform::NodePtr CartoonScene::getLayer()
{
    getScene();
    return state().instance->UILayer_;
}

std::shared_ptr<CartoonScene> CartoonScene::create()
{
    if (state().instance)
        return state().instance;
    auto layer = std::make_shared<CartoonScene>();
    layer->setContentSize(platform::Director::instance().getWinSize());
    layer->setNodeEventEnabled(true);
    layer->UILayer_ = UiLayoutParser::parse(LAYOUT_FILE);
    // Thrown before the instance is stored, so a failed build leaves nothing behind and the next
    // call tries again.
    if (!layer->UILayer_)
        throw ScriptError(std::string("story: the layout ") + LAYOUT_FILE + " builds no screen");
    layer->addChild(layer->UILayer_);
    layoutObject<Button>("SkipCartoonButton", "story")->setClickupCallback([](const std::any&, float, float) {
        OnSkipbuttonClick();
    });
    state().instance = layer;
    XLog::info("CartoonScene.create");
    return layer;
}

std::shared_ptr<CartoonScene> CartoonScene::instance() { return state().instance; }

void CartoonScene::onNodeEnter()
{
    EventCenter& events = EventCenter::instance();
    events.registerListener(EVENT_DELAY_REPLACESCENE, this, "OnPlayEnd", [](const EventCenter::Args&) { OnPlayEnd(); });
    // The listener goes in first, so it is in place when the delayed event fires.
    events.postEvent(EVENT_DELAY_REPLACESCENE, GameConfig::instance().getNumber("CartoonSceneTime"));
}

void CartoonScene::OnSkipbuttonClick()
{
    // The parent check lets a second press pass without removing the layer again.
    if (auto story = instance(); story && story->UILayer_->getParent())
        story->UILayer_->removeFromParent(true);
    OnPlayEnd();
}

// Saved at once, so the story is never shown twice to one player.
void CartoonScene::OnPlayEnd()
{
    // After a skip the timed event is still queued; left there, it would run OnPlayEnd a second
    // time.
    EventCenter::instance().clearEventQueue(EVENT_DELAY_REPLACESCENE);
    DataHelper::setHasEnteredCartoonScene(true);
    DataHelper::flush();
    StartScene::enterMapScene();
}

void CartoonScene::resetInstance() { state() = StoryState{}; }
