#pragma once

#include "platform/core/Node.h"

// Tells the player, once, that the save file could not be read: it was kept aside untouched
// and the game goes on from a fresh save.
class SaveNotice {
public:
    static constexpr const char* NODE_NAME = "damagedSaveNotice";
    static constexpr const char* TEXT =
        "Your saved game could not be read. It has been kept aside, and a new game begins.";
    static constexpr double SHOW_SECONDS = 5;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr int Z_ORDER = 1000;

    // Shows the notice on parent when the save was set aside and the player was not told yet.
    static void showIfDamaged(platform::Node& parent);
};
