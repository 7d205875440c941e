#pragma once

#include "script/level/BounceStar.h"
#include "script/level/ChessParticle.h"
#include "script/level/EffectPool.h"
#include "script/level/play/BoardViewPool.h"
#include "script/level/play/PlayEffectHost.h"
#include "script/level/play/RayAnimationX.h"
#include "script/level/play/ScoreSprite.h"

#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"

#include <functional>
#include <memory>
#include <string>

class Board;
class LevelRun;

// The board's effects on the board layer, each from its pool: the big cell effects, the
// particle bursts, the colour rays, the score numbers, the bonus stars and the removal bursts'
// batch. Every continuation an effect runs at its end is dropped once its level has ended.
class BoardEffects : public PlayEffectHost {
public:
    // Made once with the scene, after the board's cells are sized.
    BoardEffects(platform::Node& boardLayer, const Board& board, const LevelRun& run, int bonusStars);

    // Every effect still shown off the board and back to its pool (the board is emptied).
    void clear();

    void showCombineChess(int cell);
    void showParticle(const std::string& name, platform::Vec2 at);
    // A row or column special's own ray, in the frame of the piece it stood on.
    void addColorLine(int cell, int direction);

    // ---- PlayEffectHost ----
    void playMatchLEffect(int cell) override;
    void showLxLRemove(int cell) override;
    void playMatchLxLEffect(int cell) override;
    void playMouseEffect(int cell) override;
    void playColorClearEffects(const Cells& cells, std::function<void()> onEnd) override;
    void addColorLine(int cell, const std::string& frame, int direction) override;
    void flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                      std::function<void()> onLand) override;
    void popScore(int score, double x, double y, PlayState::PopColor color) override;

    platform::NodePtr colorlineBatch;
    platform::NodePtr removeAnimationBatch;
    std::unique_ptr<EffectPool> effect;
    std::unique_ptr<ChessParticle> particle;
    std::shared_ptr<ScoreSprite::Pool> scoreSpritePool;
    ScoreSprite::ScoreBox ScoreBox;
    std::shared_ptr<BoardViewPool<RayAnimationX>> rayAnimationXPool;
    std::shared_ptr<BoardViewPool<BounceStar>> bounceStarPool;

private:
    // Plays a lent effect on the cell's centre and gives it back when it ends.
    void matchSingleEffect(int cell, const EffectPool::Animation& animation, EffectPool::GiveBack giveBack);
    // One effect per listed cell; when the last listed cell's effect ends, all go back and onEnd
    // runs once. An empty list plays nothing and never calls onEnd.
    void matchMultiEffect(EffectPool::GiveBack giveBack, std::function<void()> onEnd, const Cells& cells,
                          EffectPool::Take take);

    platform::Node& boardLayer_;
    const Board& board_;
    const LevelRun& run_;
    StrokeTTFFontPtr scoreLabelSample_;
};
