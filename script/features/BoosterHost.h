#pragma once

#include "platform/core/Node.h"
#include "platform/render/AnimationSprite.h"

#include <functional>
#include <vector>

class Board;

// What the in-level booster bar, its placement and its effects need of the level scene. The
// level scene implements it; the effects draw on the board layer in board coordinates.
class BoosterHost {
public:
    using Cells = std::vector<int>;

    virtual ~BoosterHost() = default;

    virtual Board& boosterBoard() = 0;
    virtual int boosterLevel() const = 0;
    virtual int boosterMoveTimes() const = 0;

    // The board accepts one action at a time; a booster can be armed only while it does.
    virtual bool canTouch() const = 0;
    virtual void setCanTouch(bool value) = 0;
    // A board touch is under way.
    virtual bool isTouchingViewer() const = 0;

    // The board layer, parent of the mark and the effect animations.
    virtual platform::Node& boardLayer() = 0;
    // The level screen's UI layer, parent of the banner and its touch shield.
    virtual platform::NodePtr uiLayer() = 0;

    // Hands the cells to the board's removal as a booster does (line removal, booster flag), after
    // `delay` seconds.
    virtual void removeByBooster(const Cells& cells, double delay) = 0;
    virtual void cancelHint() = 0;
    // Folds the settings panel when it is open.
    virtual void collapseSetting() = 0;

    // The square-clear effect, kept out of the board's effect pool for good, and the batch it is
    // drawn in.
    virtual platform::AnimationSpritePtr takeSquareClearEffect() = 0;
    virtual platform::Node& squareClearBatch() = 0;
    // One colour-clear effect on each cell, all started together; onEnd runs once, when the last
    // cell's effect has ended and every effect is back in the pool.
    virtual void playColorClear(const Cells& cells, std::function<void()> onEnd) = 0;

    // Wraps a continuation so that it runs only while the level it was made in still runs.
    virtual std::function<void()> forThisLevel(std::function<void()> continuation) = 0;
};
