#pragma once

#include "platform/core/Node.h"

#include <functional>

// The five extra moves of the pre-level booster: two icons, kept out of the layout between
// uses, shown on the layout root while the fly icon curves onto the move label under the touch
// shield. The label shows the new number only when the icon lands.
class FiveMovesFlight {
public:
    static constexpr double FLY_TIME = 0.7;

    // Once, when the scene is built: makes both icons visible, remembers their layout places
    // and detaches them.
    void getAddFiveMovesIcon(platform::NodePtr centerIcon, platform::NodePtr flyIcon);
    // onLanded shows the number (updateMoveTimes with the moves and the animate flag).
    void boosterUpdateMoveTimes(const platform::NodePtr& root, const platform::Node& moveLabel,
                                std::function<void()> onLanded);

private:
    struct Icon {
        platform::NodePtr node;
        platform::Vec2 position;
        int zOrder = 0;
    };
    static Icon keep(platform::NodePtr node);
    static void show(const Icon& icon, platform::Node& root);

    Icon center_;
    Icon fly_;
};
