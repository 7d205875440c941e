#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"

#include <memory>

// The lives-and-coins panel at the top of the map, the layout object "mapSceenTopUi": the lives
// bar's count and life button, the coin count and the coin shop's button. It is taken out of the
// map's layout once and moves between the map and the level screen: the map puts it back at every
// entry, the complete dialog borrows it while jewel coins fly to its coin label.
class LifeCoinPanel {
public:
    static constexpr const char* LAYOUT_NAME = "mapSceenTopUi";

    // Takes the panel out of the layout; later calls return the same panel.
    static LifeCoinPanel& create();
    // Null before create.
    static LifeCoinPanel* instance();

    // Detaches the panel if attached, gives both labels their layout scale back and puts the panel
    // on `parent` at the default draw order and its layout position.
    void addToParent(const platform::NodePtr& parent);
    // Detaches the panel, kept for the next addToParent.
    void removeFromParent();

    // The coin label shows the stored coins.
    void resetCoinLabel();

    const platform::NodePtr& node() const { return panel_; }
    const ButtonPtr& energyButton() const { return energyButton_; }
    const ButtonPtr& coinButton() const { return coinButton_; }
    const StrokeTTFFontPtr& lifeLabel() const { return lifeLabel_; }
    const StrokeTTFFontPtr& coinLabel() const { return coinLabel_; }

    // For tests: forgets the panel.
    static void resetInstance();

private:
    LifeCoinPanel() = default;

    platform::NodePtr panel_;
    double posX_ = 0, posY_ = 0;
    ButtonPtr energyButton_, coinButton_;
    StrokeTTFFontPtr lifeLabel_, coinLabel_;
    platform::Vec2 lifeScale_, coinScale_;  // the labels' layout scales
};
