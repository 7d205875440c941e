#pragma once

#include "script/features/BoosterHost.h"
#include "script/features/PreLevelBoosterHost.h"
#include "script/level/play/FiveMovesFlight.h"

class LevelViewer;

// The level scene as the boosters see it: its board, its turn control, its layers and effect
// pool, the special changes and the moves of the pre-level boosters.
class SceneBoosterHost : public BoosterHost, public PreLevelBoosterHost {
public:
    explicit SceneBoosterHost(LevelViewer& scene);

    Board& boosterBoard() override;
    int boosterLevel() const override;
    int boosterMoveTimes() const override;

    bool canTouch() const override;
    void setCanTouch(bool value) override;
    bool isTouchingViewer() const override;
    platform::Node& boardLayer() override;
    platform::NodePtr uiLayer() override;
    void removeByBooster(const Cells& cells, double delay) override;
    void cancelHint() override;
    void collapseSetting() override;
    platform::AnimationSpritePtr takeSquareClearEffect() override;
    platform::Node& squareClearBatch() override;
    void playColorClear(const Cells& cells, std::function<void()> onEnd) override;
    std::function<void()> forThisLevel(std::function<void()> continuation) override;

    void showCombineChess(int index) override;
    void changeToSpecial(int index, SpecialKind kind) override;
    void addBoosterMoves(int moves) override;

private:
    LevelViewer& scene_;
    FiveMovesFlight fiveMoves_;
};
