#pragma once

#include "platform/core/Geometry.h"

#include <string>

// What an "until" or an "expect" step looks for.
struct DriveCondition {
    enum class Kind { Scene, Visible, LevelState };
    Kind kind = Kind::Scene;
    // The scene's name, the object's name, or "playing", "won" or "lost".
    std::string value;
};

// One step of a drive script, as read from its JSON object.
struct DriveStep {
    enum class Action { Wait, TapName, TapPoint, Drag, Swap, SwapHint, SwapHintsToEnd, Booster, KeyBack, Until, Expect, Screenshot, List };
    Action action = Action::List;
    double seconds = 0;          // wait, drag, until (its time-out)
    std::string text;            // tap: the object's name; booster: its name; screenshot: the file
    platform::Vec2 from, to;     // tap: the point (from); drag: from and to; design coordinates
    int firstCell = 0;           // swap: 1-based cell indexes; booster: its cell
    int secondCell = 0;
    DriveCondition condition;    // until, expect
    bool list = false;           // the line names the visible objects that take touches
};
