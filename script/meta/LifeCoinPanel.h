#pragma once

#include "platform/core/Node.h"

#include <memory>

// The lives-and-coins panel at the top of the map, the layout object "mapSceenTopUi". Level
// dialogs borrow it onto their own screen; the map takes it back at every entry.
class LifeCoinPanel {
public:
    static std::unique_ptr<LifeCoinPanel> create();

    void addToParent(const platform::NodePtr& parent);
    const platform::NodePtr& node() const { return panel_; }

private:
    platform::NodePtr panel_;
    int zorder_ = 0;
};
