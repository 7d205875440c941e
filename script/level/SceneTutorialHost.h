#pragma once

#include "script/features/TutorialBoard.h"

class LevelViewer;

// The level scene as the tutorial sees it: the board layer, the level, and the hint, swap,
// booster, colour and drop switches of its play.
class SceneTutorialHost : public TutorialBoard {
public:
    explicit SceneTutorialHost(LevelViewer& scene) : scene_(scene) {}

    platform::Node& boardLayer() override;
    int currentLevel() const override;

    void disableHint() override;
    void enableHint(bool isButtonHint) override;
    void disableAllChessSwap() override;
    void enableAllChessSwap() override;
    void enableChessSwap(const Cells& cells) override;
    void disableAllChessUseBooster() override;
    void enableAllChessUseBooster() override;
    void enableChessUseBooster(const Cells& cells) override;
    void setChessTypeCount(int count) override;
    void setDropMode(int mode) override;

private:
    LevelViewer& scene_;
};
