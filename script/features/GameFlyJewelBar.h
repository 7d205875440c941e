#pragma once

#include "engine/ui/StrokeTTFFont.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <vector>

// The jewel-coin counter of the head-up display: a small panel that slides in when a colour bomb
// earns a jewel coin, takes the jewel flying in from the bomb's cell, counts up, and slides out a
// second after the last jewel has landed.
class GameFlyJewelBar {
public:
    static constexpr int POOL_SIZE = 5;
    static constexpr double FLY_TIME = 0.7;
    static constexpr double STAY_TIME = 1;

    // Adopts the layout node "GameFlyJewel"; screen is the level screen the jewels fly over, and
    // the fly icons are iconWidth by iconHeight (a piece's shown size). Throws std::runtime_error
    // when an object is missing.
    static std::unique_ptr<GameFlyJewelBar> create(platform::NodePtr screen, float iconWidth, float iconHeight);

    void reset();
    // A jewel from the board layer's point (posX, posY); boardOrigin is the board layer's position.
    void jewelFly(double posX, double posY, platform::Vec2 boardOrigin);

    int totalCoin() const { return totalCoin_; }
    int flyIconCount() const { return flyIconCount_; }
    std::size_t idleIcons() const { return flyIconPool_.size(); }
    const platform::Node& panel() const { return *panel_; }
    const StrokeTTFFont& label() const { return *totalCoinLabel_; }

    GameFlyJewelBar() = default;

private:
    platform::SpritePtr getIconFromPool();
    void putIconIntoPool(const platform::SpritePtr& icon);
    void panelIn();
    void panelOut();
    void addCoinsToLabel(int count);

    std::weak_ptr<platform::Node> screen_;  // weakly: the screen owns the scene that owns the counter
    platform::NodePtr panel_;
    platform::NodePtr jewelIcon_;
    StrokeTTFFontPtr totalCoinLabel_;
    std::vector<platform::SpritePtr> flyIconPool_;
    float iconWidth_ = 0;
    float iconHeight_ = 0;
    int totalCoin_ = 0;
    int flyIconCount_ = 0;
    platform::Vec2 home_;
};
