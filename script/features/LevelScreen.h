#pragma once

#include "platform/core/Node.h"

#include <functional>
#include <string>

// What every feature of the level screen gets of the level scene: the screen's layout objects,
// the layer its dialogs, panels and flying copies go on, the board layer, the level being played
// and the guard for late callbacks. The level scene implements it.
class LevelScreen {
public:
    virtual ~LevelScreen() = default;

    // An object of the level screen's layout by name; nullptr when the layout has none.
    virtual platform::Node* layoutObject(const std::string& name) const = 0;
    // The screen's root layer.
    virtual platform::Node& uiLayer() = 0;
    // The board layer: cell centres (GridUtil::getPosX, getPosY) are in its space.
    virtual platform::Node& boardLayer() = 0;
    virtual int currentLevel() const = 0;
    // The callback runs only while the level it was made in still runs: a start of play or
    // leaving the scene drops it.
    virtual std::function<void()> forThisLevel(std::function<void()> callback) = 0;
};
