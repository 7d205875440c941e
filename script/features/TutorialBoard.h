#pragma once

#include "platform/core/Node.h"

#include <vector>

// What the tutorial reaches of the level scene: where the cells lie, which level runs, and the
// switches its actions turn (hints, which cells may be swapped or take a booster, the piece
// colours, the drop mode). The level scene implements it and hands it to the tutorial when it is
// built.
class TutorialBoard {
public:
    using Cells = std::vector<int>;

    virtual ~TutorialBoard() = default;

    // Cell centres (GridUtil::getPosX, getPosY) are in this layer's space.
    virtual platform::Node& boardLayer() = 0;
    // The level being or last played.
    virtual int currentLevel() const = 0;

    virtual void disableHint() = 0;
    virtual void enableHint(bool isButtonHint) = 0;
    virtual void disableAllChessSwap() = 0;
    virtual void enableAllChessSwap() = 0;
    virtual void enableChessSwap(const Cells& cells) = 0;
    virtual void disableAllChessUseBooster() = 0;
    virtual void enableAllChessUseBooster() = 0;
    virtual void enableChessUseBooster(const Cells& cells) = 0;
    virtual void setChessTypeCount(int count) = 0;
    virtual void setDropMode(int mode) = 0;
};
