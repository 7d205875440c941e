#pragma once

#include "script/features/MapHub.h"

// What the level's dialogs reach on the map once it is built: the lives bar, the buy-lives
// dialog, the coin shop and the lives-and-coins panel with its coin label and icon.
class MapSceneHub : public MapHub {
public:
    int getLifeCount() override;
    void changeLife(int change) override;
    bool showBuyLife(const platform::NodePtr& parent, std::function<void()> onClose) override;
    void showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose) override;
    void addLifeCoinPanel(const platform::NodePtr& parent) override;
    void removeLifeCoinPanel() override;
    void setCoinLabel(int coins) override;
    platform::NodePtr coinLabel() override;
    platform::NodePtr coinIcon() override;
};
