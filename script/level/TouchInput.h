#pragma once

#include "platform/core/Node.h"

#include <optional>

class Board;
class GridController;
class LevelFeatures;
class LevelPlay;
class PieceViews;
struct LevelSession;
struct LevelTuning;

// The board's touches and the swap presentation: a touch on a piece and a drag onto its
// neighbour propose a swap to the board rules, a blocked drag bumps the pieces, and the rules'
// answer plays as the swap or its undo. A touch with an armed booster places the booster.
class TouchInput {
public:
    TouchInput(platform::Node& boardLayer, platform::NodePtr uiLayer, Board& board, LevelSession& session,
               PieceViews& pieces, GridController& controller, LevelFeatures& features, LevelPlay& play,
               const LevelTuning& tuning);

    bool began(float x, float y);
    void moved(float x, float y);
    void ended(float x, float y);
    // A cancelled touch lets go of the board as an ended one does, and places nothing.
    void cancelled();
    // Going to the background lets go of a held touch unless hints are off.
    void enterBackground();

    int convertToGridIndex(float x, float y) const;
    bool isTouched(float x, float y) const;

    // ---- The swap presentation the board rules ask for ----
    void moveSmallStep(int first, int second, std::optional<int> moving);
    void swapBegan(int first, int second);
    void swapRollback(int first, int second);

    int selectedChess1 = -1;
    int selectedChess2 = -1;

private:
    bool isBlocked(int index) const;
    void shakeChess(int index1, int index2, int moving);
    void shakeEdgeChess(int index, float x, float y);
    void doSmallMoveAction(int index, platform::Vec2 from, platform::Vec2 to);
    void executeSwap(int index1, int index2, double time);

    platform::Node& boardLayer_;
    // Weak: the layer holds the scene that holds this.
    std::weak_ptr<platform::Node> uiLayer_;
    Board& board_;
    LevelSession& session_;
    PieceViews& pieces_;
    GridController& controller_;
    LevelFeatures& features_;
    LevelPlay& play_;
    const LevelTuning& tuning_;
};
