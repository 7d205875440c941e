#pragma once

#include "script/level/Chess.h"
#include "script/level/ChessHost.h"
#include "script/level/play/PieceViewHost.h"

#include "engine/ObjectPool.h"
#include "platform/render/ClippingNode.h"

#include <map>
#include <memory>
#include <string>

class Board;
class BoardEffects;
class LevelRun;
class ObstacleViews;
class TargetTasks;

// The piece views of the board: one pooled Chess per occupied cell in the board's clipping
// node, their sprites in the batch of each animation group, and what the board's play and the
// views themselves ask of them.
class PieceViews : public PieceViewHost, public ChessHost {
public:
    PieceViews(platform::ClippingNode& crop, Board& board, const Chess::Sizes& sizes, BoardEffects& effects,
               TargetTasks& tasks, ObstacleViews& obstacles, const LevelRun& run);
    ~PieceViews() override;

    // The views of a freshly loaded board, with the bomb, special and gingerbread looks its
    // cells hold; the box must be empty (see empty()).
    void placeLevel();
    // Every view off the board and back to its pool.
    void empty();
    std::shared_ptr<Chess> placeChessIntoView(int index, int item);
    // The cell's view, or none.
    Chess* view(int cell);

    std::map<int, std::shared_ptr<Chess>> ChessBox;
    std::shared_ptr<ObjectPool<Chess>> chessPool;

    // ---- PieceViewHost ----
    bool hasChessView(int cell) override { return ChessBox.contains(cell); }
    void createChessIntoView(int cell, int pieceId) override { placeChessIntoView(cell, pieceId); }
    void setChessItem(int cell, int pieceId) override;
    void setChessViewItem(int cell, int pieceId) override;
    void removeChessView(int cell, double time, std::optional<int> removalType) override;
    void topRemoveChess(int cell) override;
    void moveChessView(int from, int to) override;
    void swapChessViews(int first, int second) override;
    void setBelongToTarget(int cell, bool belongs) override;
    bool isMatchLxL(int cell) override;
    void setMatchLxL(int cell, bool marked) override;
    void queueMoveTo(int cell, double x, double y, double time) override;
    void queueDropPop(int cell) override;
    void clearChessEvents(int cell) override;
    void setChessPosition(int cell, double x, double y) override;
    void getChessPosition(int cell, double& x, double& y) override;
    void setChessLook(int cell, ChessLook look, bool on) override;
    void removeBoomFont(int cell) override;
    void setChessVisible(int cell, bool visible) override;
    void flipChessX(int cell, bool flipped) override;
    std::string getCurAnimationName(int cell) override;
    void runClimbGinger(int cell) override;
    void runMouseMove(int cell) override;
    void randomChangeView(int cell, int newId) override;
    void hintChess(int cell, bool on) override;
    void combineMoveToTarget(int cell, double time, double x, double y) override;
    void queueSpriteScale(int cell, double delay, double time, bool grow) override;
    void setSpriteScaleZero(int cell) override;
    double gingerClimbDuration() override { return gingerClimbTime_; }
    double mouseMoveDuration() override { return mouseMoveTime_; }

    // ---- ChessHost ----
    platform::Node& spriteParentFor(const std::string& animation) override;
    platform::Node& removalBatch() override;
    void doTask(int targetId, Chess& view, platform::NodePtr icon) override;
    void addColorLine(int cell, int direction) override;
    void collectRemovedPiece(int cell, Chess& view) override;
    void showParticle(const std::string& name, platform::Vec2 at) override;

private:
    void addPieceBatches();

    platform::ClippingNode& crop_;
    Board& board_;
    BoardEffects& effects_;
    TargetTasks& tasks_;
    ObstacleViews& obstacles_;
    const LevelRun& run_;
    double gingerClimbTime_ = 0;
    double mouseMoveTime_ = 0;
};
