/*
 * Keeps one shared shield, built on first use and then moved from parent to parent. The layer in
 * the node tree only carries the backdrop, while the listener registered with the dispatcher takes
 * the touches, so adding and removing must handle both. No count of adds is kept: one removal
 * detaches the layer however often it was added.
 */
#include "script/shell/ShieldLayer.h"

#include "engine/ui/Button.h"
#include "platform/core/Director.h"

namespace {

struct Shield {
    platform::LayerPtr layer;
    platform::LayerColorPtr colorLayer;
    platform::TouchListenerPtr listener;
};

Shield& shield() {
    // Allocated once and never deleted, so the nodes held here are not destroyed among the static
    // objects at exit.
    static auto* instance = new Shield;
    return *instance;
}

platform::TouchDispatcher& dispatcher() { return platform::Director::instance().getTouchDispatcher(); }

}  // namespace

void ShieldLayer::init() {
    Shield& s = shield();
    if (s.layer) return;
    const auto size = platform::Director::instance().getWinSize();
    s.layer = platform::Layer::create();
    s.layer->setContentSize(size);
    s.layer->setIgnoreAnchorPointForPosition(false);
    s.layer->setAnchorPoint(platform::Vec2(0, 0));
    s.layer->setPosition(0, 0);
    s.colorLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, BACKDROP_OPACITY), size.width,
                                                size.height);
    s.colorLayer->setVisible(false);
    s.layer->addChild(s.colorLayer);
    s.listener = std::make_shared<platform::TouchListener>();
    s.listener->priority = SHIELD_PRIORITY;
    s.listener->swallow = true;
    s.listener->onBegan = [](const platform::Touch&) { return true; };
}

void ShieldLayer::addShieldLayer(const platform::NodePtr& parent, bool isShowBlack) {
    if (!parent) return;
    init();
    Shield& s = shield();
    // The layer may still hang on an earlier parent, and it has to leave that one before it can
    // join the next.
    s.layer->removeFromParent(false);
    parent->addChild(s.layer, 10);
    dispatcher().addListener(s.listener);
    s.colorLayer->setVisible(isShowBlack);
}

void ShieldLayer::removeShieldLayer() {
    Shield& s = shield();
    if (!s.layer) return;
    dispatcher().removeListener(s.listener);
    s.layer->removeFromParent(false);
}

void ShieldLayer::addButtonPriority(Button& button) { button.setTouchPriority(EXEMPT_BUTTON_PRIORITY); }

const platform::LayerPtr& ShieldLayer::layer() { return shield().layer; }

const platform::LayerColorPtr& ShieldLayer::colorLayer() { return shield().colorLayer; }

bool ShieldLayer::isUp() {
    const Shield& s = shield();
    // The listener is null until init has run, and the answer is then false without asking the
    // dispatcher.
    return s.listener && dispatcher().hasListener(s.listener);
}
