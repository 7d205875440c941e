#pragma once

#include "engine/NodeExtend.h"
#include "platform/core/Node.h"
#include "platform/core/TouchDispatcher.h"
#include "platform/render/AnimationSprite.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DecorationHolder;

// A decoration of the world map: a frame animation at a layout marker that may run by itself,
// play an action, react to a touch and show a speech bubble cycling through short texts. Nodes
// are pooled: each time one enters the map it starts from the beginning.
class MapAnimation : public NodeExtend<platform::Node> {
public:
    static constexpr int TOUCH_PRIORITY = -50;
    static constexpr const char* BUBBLE_HIDE_ACTION = "scaleToHide";
    static constexpr const char* BUBBLE_SHOW_ACTION = "scaleToNormal";
    // Bounds on the decoration list, which a content package may replace.
    static constexpr std::size_t MAX_BUBBLE_TEXTS = 16;
    static constexpr double MIN_BUBBLE_INTERVAL = 0.1;
    static constexpr double MAX_SECONDS = 600;

    // The map's pool makes nodes with an animation sprite (isAnimation true).
    static std::shared_ptr<MapAnimation> create(bool isAnimation);

    // One holder per entry of the decoration list whose marker the map layout has, in list
    // order; the markers leave the layout. Entries of the wrong shape are logged and left out.
    static std::vector<DecorationHolder> readHolders(const nlohmann::json& config, double widthFactor);

    // Prepares the node for the holder's decoration.
    void setAnimation(const DecorationHolder& holder, bool loop, bool autorun);
    // The bubble cycle: text 1, 2, ..., each shown "showInterval" s, the bubble hidden
    // "hideInterval" s between two texts.
    void addActionsToFont(const nlohmann::json& fontConfig);
    void resetAnimation(bool isExit);

    const platform::AnimationSpritePtr& animation() const { return animation_; }
    const platform::NodePtr& bubble() const { return fontNode_; }
    std::string bubbleText() const;
    bool isTouchRegistered() const { return touchRegistered_; }

    MapAnimation() = default;

protected:
    void onNodeEnter() override;
    void onNodeExit() override;

private:
    void buildBubble();
    void playAction();
    void react();
    void showText(std::size_t index);
    void registerTouch(bool on);

    platform::AnimationSpritePtr animation_;
    platform::NodePtr fontNode_;
    platform::NodePtr font_;
    std::optional<std::string> action_;
    bool isTouch_ = false;
    bool isAutoRun_ = false;
    nlohmann::json fontConfig_;
    std::size_t fontIndex_ = 0;
    platform::TouchListenerPtr listener_;
    bool touchRegistered_ = false;
};
