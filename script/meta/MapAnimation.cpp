/*
 * Turns the decoration list into holders and plays them on pooled nodes. readHolders joins each
 * list entry to its marker in the map layout and copies out place, size and settings, so the
 * markers are no longer needed. A node is then loaded through setAnimation, and onNodeEnter starts
 * what that call stored: touch listening, the action and the speech bubble. onNodeExit stops the
 * sprite's actions and the touch listening, so the node can be loaded again for another holder.
 * The bubble's pieces are copied from the layout once per node.
 */
#include "script/meta/MapAnimation.h"

#include "engine/ScriptError.h"
#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/core/CallFunc.h"
#include "platform/core/DelayTime.h"
#include "platform/core/Director.h"
#include "platform/core/RepeatForever.h"
#include "platform/core/Sequence.h"
#include "platform/render/Sprite.h"
#include "script/meta/Map.h"
#include "script/meta/MapHolders.h"
#include "script/shell/GameConfig.h"

#include <algorithm>
#include <cmath>

namespace {

// A missing or non-numeric value stays distinct from 0, because setAnimation limits the cycle only
// when both times are given. Numbers are clamped: -5 becomes 0 and 900 becomes 600.
std::optional<double> secondsOf(const nlohmann::json& entry, const char* key)
{
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number())
        return std::nullopt;
    return std::clamp(found->get<double>(), 0.0, MapAnimation::MAX_SECONDS);
}

bool flagOf(const nlohmann::json& entry, const char* key)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_boolean() && found->get<bool>();
}

// The bubble settings with their texts, or null when the entry shows no bubble.
nlohmann::json bubbleOf(const nlohmann::json& entry)
{
    const auto config = entry.find("fontConfig");
    if (config == entry.end() || !config->is_object())
        return nullptr;
    const auto font = config->find("font");
    if (font == config->end() || !font->is_array())
        return nullptr;
    nlohmann::json texts = nlohmann::json::array();
    for (const nlohmann::json& text : *font) {
        // Entries that are not strings are passed over and do not count towards the limit of 16.
        if (text.is_string() && texts.size() < MapAnimation::MAX_BUBBLE_TEXTS)
            texts.push_back(text);
    }
    // showText divides by the number of texts, so a bubble without a text must not get through.
    if (texts.empty())
        return nullptr;
    const auto interval = [&config](const char* key) {
        // A missing interval, or one below 0.1 s, becomes 0.1 s, and secondsOf has already capped
        // it at 600 s. Without the lower bound the endlessly repeating bubble sequence could have
        // no length at all.
        return std::max(secondsOf(*config, key).value_or(MapAnimation::MIN_BUBBLE_INTERVAL), MapAnimation::MIN_BUBBLE_INTERVAL);
    };
    return {{"font", texts}, {"showInterval", interval("showInterval")}, {"hideInterval", interval("hideInterval")}};
}

// An absent or non-numeric setting counts as 0, which leaves the bubble at its basic place.
double tuning(const char* key)
{
    const auto value = GameConfig::instance().Get(key);
    return value && value->is_number() ? value->get<double>() : 0;
}

// The animation set of that name loads and holds the animation.
bool hasAnimation(const std::string& res)
{
    XBatchAnimationLoader& loader = XBatchAnimationLoader::instance();
    try {
        loader.load(res + ".json");
    } catch (const std::exception&) {
        // A file that fails to load costs only its own decoration; readHolders goes on with the
        // next entry.
        return false;
    }
    return loader.getAnimationInfoByName(res).has_value();
}

// For objects the bubble cannot do without, so a missing one throws. Decoration markers are
// optional, which is why readHolders looks them up itself and only logs.
platform::NodePtr layoutObject(const std::string& name)
{
    platform::NodePtr node = ObjectCreator::instance().getObjectByName(name);
    if (!node)
        throw ScriptError("map layout has no object \"" + name + "\"");
    return node;
}

}  // namespace

// Only a node made with isAnimation true has the sprite that setAnimation and resetAnimation work
// on.
std::shared_ptr<MapAnimation> MapAnimation::create(bool isAnimation)
{
    auto node = std::make_shared<MapAnimation>();
    node->setNodeEventEnabled(true);
    if (isAnimation) {
        node->animation_ = platform::AnimationSprite::create();
        node->addChild(node->animation_);
    }
    node->buildBubble();
    return node;
}

// Builds the node's own bubble from the layout's three bubble objects. The background gets a new
// sprite with the same frame and the label is cloned, so the originals stay in the layout for the
// next node to copy. The bubble stays hidden until onNodeEnter finds bubble settings.
void MapAnimation::buildBubble()
{
    const platform::NodePtr source = layoutObject("bubblingNode");
    fontNode_ = platform::Node::create();
    fontNode_->setContentSize(source->getContentSize());
    fontNode_->setAnchorPoint(source->getAnchorPoint());
    fontNode_->setVisible(false);
    LayoutMarks::of(*fontNode_).originalX = LayoutMarks::of(*fontNode_).originalY = 1.0;
    const auto panel = std::dynamic_pointer_cast<platform::Sprite>(layoutObject("bubblingPanel"));
    const auto label = std::dynamic_pointer_cast<StrokeTTFFont>(layoutObject("bubblingFont"));
    if (!panel || !label)
        throw ScriptError("map layout's bubble needs the picture \"bubblingPanel\" and the label \"bubblingFont\"");
    platform::SpritePtr back = platform::Sprite::createWithSpriteFrame(panel->getSpriteFrame());
    const platform::Size shown = Common::getSpriteSize(*panel);
    Common::setSpriteSize(*back, shown.width, shown.height);
    // The picture goes behind the label, and the whole bubble is added at order 1, in front of the
    // animation sprite.
    fontNode_->addChild(back, -1);
    Common::alignCenterWithNode(*back, *fontNode_);
    font_ = label->clone();
    font_->setPosition(label->getPosition());
    font_->setAnchorPoint(label->getAnchorPoint());
    fontNode_->addChild(font_, label->getLocalZOrder());
    addChild(fontNode_, 1);
}

std::vector<DecorationHolder> MapAnimation::readHolders(const nlohmann::json& config, double widthFactor)
{
    std::vector<DecorationHolder> holders;
    if (!config.is_array())
        return holders;
    // Layout values become screen values here: with a factor of 0.5, a marker at x 540 gives oriX
    // 270. Anchor and draw order do not depend on the scale and are copied as they are.
    const float s = static_cast<float>(widthFactor);
    for (const nlohmann::json& entry : config) {
        const auto name = entry.find("name");
        const auto res = entry.find("res");
        if (!entry.is_object() || name == entry.end() || !name->is_string() || res == entry.end() || !res->is_string()) {
            XLog::warn("MapAnimation: a decoration without marker name or animation is left out");
            continue;
        }
        platform::NodePtr marker = ObjectCreator::instance().getObjectByName(name->get<std::string>());
        if (!marker) {
            XLog::warn("MapAnimation: no marker", name->get<std::string>(), "in the map layout");
            continue;
        }
        // Checked before a holder is made, because setAnimation throws for an animation it cannot
        // find.
        if (!hasAnimation(res->get<std::string>())) {
            XLog::warn("MapAnimation: no animation", res->get<std::string>(), "for", name->get<std::string>());
            continue;
        }
        DecorationHolder holder;
        holder.oriX = marker->getPositionX() * s;
        holder.oriY = marker->getPositionY() * s;
        const platform::Size shown = Common::getSpriteSize(*marker);
        holder.w = shown.width * s;
        holder.h = shown.height * s;
        holder.anchorPointX = marker->getAnchorPoint().x;
        holder.anchorPointY = marker->getAnchorPoint().y;
        holder.zorder = marker->getLocalZOrder();
        holder.res = res->get<std::string>();
        holder.isTouch = flagOf(entry, "isTouch");
        holder.isAutoRun = flagOf(entry, "isAutoRun");
        if (const auto action = entry.find("action"); action != entry.end() && action->is_string())
            holder.action = action->get<std::string>();
        holder.fontConfig = bubbleOf(entry);
        holder.showTime = secondsOf(entry, "showtime");
        holder.delayTime = secondsOf(entry, "delaytime");
        // Only after everything has been read from the marker. Entries skipped above leave theirs
        // in the layout.
        marker->removeFromParent(true);
        holders.push_back(std::move(holder));
    }
    return holders;
}

// Must run before the node enters the map, since onNodeEnter relies on the action, touch flag,
// bubble settings and content size set here. Every one of them is overwritten, so nothing of the
// node's previous decoration remains in them.
void MapAnimation::setAnimation(const DecorationHolder& holder, bool loop, bool autorun)
{
    action_ = holder.action;
    isTouch_ = holder.isTouch;
    isAutoRun_ = holder.isAutoRun;
    XBatchAnimationLoader& loader = XBatchAnimationLoader::instance();
    loader.load(holder.res + ".json");
    const auto info = loader.getAnimationInfoByName(holder.res);
    if (!info || !animation_->setAnimation(holder.res, loop, false))
        throw ScriptError("no map decoration animation " + holder.res);
    // Turns the show time into a whole number of runs, always rounding past it: with a run of 2 s,
    // a showTime of 5 s gives floor(2.5) + 1 = 3 runs, and 4 s also gives 3. The fps and frame
    // count checks keep the run time above zero for the division.
    if (holder.showTime && holder.delayTime && info->fps > 0 && info->framecount > 0) {
        const double runTime = info->framecount * (1 / info->fps);
        animation_->setCycle(static_cast<int>(std::floor(*holder.showTime / runTime)) + 1, *holder.delayTime);
    }
    if (autorun)
        animation_->run();
    const platform::Vec2 anchor{static_cast<float>(holder.anchorPointX), static_cast<float>(holder.anchorPointY)};
    animation_->setAnchorPoint(anchor);
    setAnchorPoint(anchor);
    Common::setSpriteSize(*animation_, holder.w, holder.h);
    setContentSize({static_cast<float>(holder.w), static_cast<float>(holder.h)});
    Common::alignCenterWithNode(*animation_, *this);
    // Taken after the resizing, so the marks hold the scale that fits this holder and not the one
    // before it.
    LayoutMarks& marks = LayoutMarks::of(*animation_);
    marks.originalX = animation_->getScaleX();
    marks.originalY = animation_->getScaleY();
    fontConfig_ = holder.fontConfig;
}

// A touchable decoration waits for react to play its action; one without touch plays it at once.
// The bubble is placed here because it depends on the content size from setAnimation.
void MapAnimation::onNodeEnter()
{
    if (isTouch_)
        registerTouch(true);
    if (!isTouch_ && action_)
        playAction();
    if (!fontConfig_.is_null()) {
        const double s = Map::widthFactor();
        const double scale = UiLayoutParser::MinScale;
        const platform::Size size = getContentSize();
        fontNode_->setPosition(static_cast<float>(size.width / 2 + tuning("MapAnimationFontOffsetX") * scale),
                               static_cast<float>(size.height + 5 * s - tuning("MapAnimationFontOffsetY") * scale));
        addActionsToFont(fontConfig_);
    } else {
        // The node may have shown a bubble for an earlier holder, so its text cycle is ended and
        // the bubble hidden.
        stopAllActions();
        fontNode_->setVisible(false);
    }
}

// Ends the touch listening so that a node off the map no longer reacts. A bubble cycle is ended at
// the next enter at the latest, since both branches there call stopAllActions.
void MapAnimation::onNodeExit()
{
    resetAnimation(true);
    registerTouch(false);
}

void MapAnimation::playAction()
{
    ActionPlayCommand command;
    command.ActionSequenceName = *action_;
    command.delayPlayTime = 0;
    ActionOperator::instance().directPlayAction(*animation_, command);
}

// Every touch end restarts the reaction, wherever the touch ended.
void MapAnimation::react()
{
    if (!action_) {
        animation_->run();
        return;
    }
    // The running action is stopped and the sprite straightened first, so quick repeated touches
    // each start from the same pose. Passing false leaves the sprite's other actions running.
    resetAnimation(false);
    playAction();
}

void MapAnimation::resetAnimation(bool isExit)
{
    if (action_)
        ActionOperator::instance().stopActionByName(*animation_, *action_);
    if (isExit)
        animation_->stopAllActions();
    // An action may be cut off halfway, so flip, rotation and position are put back by hand.
    animation_->setFlippedX(false);
    animation_->setFlippedY(false);
    animation_->setRotation(0);
    Common::alignCenterWithNode(*animation_, *this);
}

void MapAnimation::registerTouch(bool on)
{
    platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
    // Repeated calls with the same state do nothing, so a listener is never added twice and
    // onNodeExit may call this for a node that never listened.
    if (on == touchRegistered_)
        return;
    touchRegistered_ = on;
    if (!on) {
        touches.removeListener(listener_);
        return;
    }
    listener_ = std::make_shared<platform::TouchListener>();
    listener_->priority = TOUCH_PRIORITY;
    // Touches on a decoration still reach the listeners after it.
    listener_->swallow = false;
    // The node owns the listener, so a strong pointer in its callbacks would keep the node alive
    // for good.
    const std::weak_ptr<MapAnimation> weak = std::static_pointer_cast<MapAnimation>(shared_from_this());
    listener_->onBegan = [weak](const platform::Touch& touch) {
        auto self = weak.lock();
        return self && Common::isTouch(*self, touch.location.x, touch.location.y);
    };
    listener_->onEnded = [weak](const platform::Touch&) {
        if (auto self = weak.lock())
            self->react();
    };
    touches.addListener(listener_);
}

// Needs at least one text and both intervals, as bubbleOf provides them. With 3 s shown and 1 s
// hidden, counted from the start of the loop, the bubble hides at 3 s, shows text 2 at 4 s, hides
// at 7 s and shows text 3 at 8 s.
void MapAnimation::addActionsToFont(const nlohmann::json& fontConfig)
{
    // onNodeEnter passes this very member; json assignment takes its operand by value, so the
    // content survives. showText reads the texts from here.
    fontConfig_ = fontConfig;
    // A cycle left from before would otherwise run beside the new one and advance the texts too.
    stopAllActions();
    fontNode_->setVisible(true);
    showText(0);
    ActionOperator& actions = ActionOperator::instance();
    actions.playActionByName(*fontNode_, BUBBLE_HIDE_ACTION, 0);
    const double showInterval = fontConfig["showInterval"].get<double>();
    const double hideInterval = fontConfig["hideInterval"].get<double>();
    const std::weak_ptr<MapAnimation> weak = std::static_pointer_cast<MapAnimation>(shared_from_this());
    auto loop = platform::CallFunc::create([weak, showInterval, hideInterval] {
        auto self = weak.lock();
        if (!self)
            return;
        auto hide = platform::CallFunc::create([weak] {
            if (auto node = weak.lock())
                ActionOperator::instance().playActionByName(*node->fontNode_, BUBBLE_HIDE_ACTION, 0);
        });
        auto next = platform::CallFunc::create([weak] {
            auto node = weak.lock();
            if (!node)
                return;
            node->showText(node->fontIndex_ + 1);
            ActionOperator::instance().playActionByName(*node->fontNode_, BUBBLE_SHOW_ACTION, 0);
        });
        // Runs on the decoration node and not on the bubble, so the stopAllActions calls on this
        // node end it.
        self->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::DelayTime::create(showInterval), hide, platform::DelayTime::create(hideInterval), next})));
    });
    actions.playActionByName(*fontNode_, BUBBLE_SHOW_ACTION, 0, loop);
}

void MapAnimation::showText(std::size_t index)
{
    const nlohmann::json& texts = fontConfig_["font"];
    // Wraps round: with 3 texts, index 3 shows the first one again.
    fontIndex_ = index % texts.size();
    static_cast<StrokeTTFFont&>(*font_).setString(texts[fontIndex_].get<std::string>());
}

std::string MapAnimation::bubbleText() const
{
    if (fontConfig_.is_null())
        return {};
    return fontConfig_["font"][fontIndex_].get<std::string>();
}
