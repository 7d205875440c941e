#pragma once

#include "platform/core/Layer.h"
#include "platform/core/LayerColor.h"
#include "platform/core/TouchDispatcher.h"

class Button;

// The touch shield: one invisible (or darkened) screen-size layer that swallows every touch
// while an animation must run to its end. Buttons given the exempt priority stay usable above it.
class ShieldLayer {
public:
    static constexpr int SHIELD_PRIORITY = -128;
    static constexpr int EXEMPT_BUTTON_PRIORITY = -138;
    static constexpr std::uint8_t BACKDROP_OPACITY = 180;

    // Makes the shield; later calls keep the one made first.
    static void init();
    // Nothing without a parent; otherwise moves the shield onto it at draw order 10 and takes
    // every touch at SHIELD_PRIORITY. The black child shows only when asked, each time.
    static void addShieldLayer(const platform::NodePtr& parent, bool isShowBlack = false);
    // Stops taking touches and detaches the shield (kept for the next time).
    static void removeShieldLayer();
    // Serves the button ahead of the shield, from its next touch registration (when it next
    // enters the screen), as every fixed button priority does.
    static void addButtonPriority(Button& button);

    static const platform::LayerPtr& layer();
    static const platform::LayerColorPtr& colorLayer();
    static bool isUp();
};
