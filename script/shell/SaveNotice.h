#pragma once

#include "platform/core/Node.h"

#include <string>

// Tells the player, once, what became of their saves: that the save file could not be read (it
// was kept aside untouched and the game goes on from a fresh save), or that the data folder takes
// no files, so that nothing won will be kept. Shown on the title.
class SaveNotice {
public:
    static constexpr const char* NODE_NAME = "damagedSaveNotice";
    static constexpr const char* TEXT =
        "Your saved game could not be read. It has been kept aside, and a new game begins.";
    static constexpr const char* UNWRITABLE_NODE_NAME = "unwritableDataNotice";
    static constexpr const char* UNWRITABLE_TEXT =
        "Your progress cannot be saved: the game's data folder cannot be written.";
    static constexpr double SHOW_SECONDS = 5;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr int Z_ORDER = 1000;

    // At start-up: whether the data folder takes files. When it does not, the fault is logged and
    // the next showIfNeeded tells the player.
    static bool checkDataFolder(const std::string& folder);

    // Shows each notice that is due and was not shown yet on parent.
    static void showIfNeeded(platform::Node& parent);

private:
    static void show(platform::Node& parent, const char* name, const char* text, float height);
};
