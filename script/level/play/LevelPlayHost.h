#pragma once

#include "script/level/play/PlayState.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Board;

// What the board's play asks of the level scene: the board and its rules, the views in
// the scene's boxes (piece, lock, ice, grass, chocolate, swallow, transporter views), the
// effects, sounds, score and head-up display, and the end-of-level hand-offs. The level
// scene implements it by forwarding to its own views; the play decides, the host shows.
// Every view call names a cell; a cell without that view is left alone by the host.
class LevelPlayHost {
public:
    using Cells = std::vector<int>;
    enum class ChessLook { RemoveRow, RemoveColumn, RemoveMatrix, Gingerbread, FirstCollectJewel };

    virtual ~LevelPlayHost() = default;

    // ---- Board and rules ----
    virtual Board& leveldata() = 0;
    virtual PlayState& playState() = 0;
    virtual int getContinueMatchTime() = 0;
    // The board rules' next match search (GridController::autoMatch).
    virtual void autoMatch() = 0;
    // The turn resolver's completion step.
    virtual void doMatchComplete() = 0;

    // ---- Piece views (ChessBox) ----
    virtual bool hasChessView(int cell) = 0;
    // A pooled view on the cell showing the id; the record gets the id, nodata and isEmpty false.
    virtual void createChessIntoView(int cell, int pieceId) = 0;
    // The cell's view takes the id's look; the record gets the id, nodata and isEmpty false.
    virtual void setChessItem(int cell, int pieceId) = 0;
    // Only the view's look (Chess::setItem); the record is the caller's.
    virtual void setChessViewItem(int cell, int pieceId) = 0;
    // Chess::remove, then the box entry is cleared.
    virtual void removeChessView(int cell, double time, std::optional<int> removalType) = 0;
    // Chess::topRemove, then the box entry is cleared.
    virtual void topRemoveChess(int cell) = 0;
    virtual void moveChessView(int from, int to) = 0;
    virtual void swapChessViews(int first, int second) = 0;
    virtual void setBelongToTarget(int cell, bool belongs) = 0;
    virtual bool isMatchLxL(int cell) = 0;
    virtual void setMatchLxL(int cell, bool marked) = 0;
    virtual void queueMoveTo(int cell, double x, double y, double time) = 0;
    // After the queued move: the sequence "ChessDropPop" on the view's sprite.
    virtual void queueDropPop(int cell) = 0;
    virtual void clearChessEvents(int cell) = 0;
    virtual void setChessPosition(int cell, double x, double y) = 0;
    virtual void getChessPosition(int cell, double& x, double& y) = 0;
    virtual void setChessLook(int cell, ChessLook look, bool on) = 0;
    virtual void removeBoomFont(int cell) = 0;
    virtual void setChessVisible(int cell, bool visible) = 0;
    virtual void flipChessX(int cell, bool flipped) = 0;
    virtual std::string getCurAnimationName(int cell) = 0;
    virtual void runClimbGinger(int cell) = 0;
    virtual void runMouseMove(int cell) = 0;
    // Chess::randomChange with the cell's marker animation; the record's bubble is the caller's.
    virtual void randomChangeView(int cell, int newId) = 0;
    virtual void hintChess(int cell, bool on) = 0;
    virtual void combineMoveToTarget(int cell, double time, double x, double y) = 0;
    // Queued on the piece's sprite: a wait, then a linear scale over the time to 0 or back to normal.
    virtual void queueSpriteScale(int cell, double delay, double time, bool grow) = 0;
    virtual void setSpriteScaleZero(int cell) = 0;

    // ---- Obstacle views ----
    virtual void removeLockView(int cell) = 0;
    virtual bool hasIceView(int cell) = 0;
    virtual void removeIceView(int cell) = 0;
    virtual void placeOneLayerIce(int cell) = 0;
    // A copy of the ice view flies to its target counter.
    virtual void flyIceToTarget(int cell) = 0;
    virtual bool hasGrassView(int cell) = 0;
    virtual void removeGrassView(int cell) = 0;
    virtual void placeOneLayerGrass(int cell) = 0;
    virtual bool hasChocolateView(int cell) = 0;
    virtual void removeChocolateView(int cell) = 0;
    // A chocolate view that grows in, placed in ChocolateBox.
    virtual void placeGrowingChocolate(int cell) = 0;
    virtual void showTransporterAnimation(int sender, int receiver) = 0;
    // Shows and runs the swallow cell's eating animation; answers its length.
    virtual double runSwallowAnimation(int cell, std::function<void()> onEnd) = 0;
    // The stage picture "700<counter>.png" sized to its square, or hidden with no counter.
    virtual void setSwallowStage(int cell, std::optional<int> counter) = 0;
    // Lengths of the gingerbread climb and of the mouse's move, measured when the scene was built.
    virtual double gingerClimbDuration() = 0;
    virtual double mouseMoveDuration() = 0;

    // ---- Effects ----
    virtual void playMatchLEffect(int cell) = 0;
    virtual void showLxLRemove(int cell) = 0;
    virtual void playMatchLxLEffect(int cell) = 0;
    virtual void playMouseEffect(int cell) = 0;
    // One colour-bomb effect per cell; onEnd once the last listed cell's effect ends.
    // An empty list plays nothing and never calls onEnd.
    virtual void playColorClearEffects(const Cells& cells, std::function<void()> onEnd) = 0;
    virtual void addColorLine(int cell, const std::string& frame, int direction) = 0;
    virtual void flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                              std::function<void()> onLand) = 0;
    virtual void getMoveLabelInBoard(double& x, double& y) = 0;

    // ---- Sounds, score and head-up display ----
    virtual void playSound(std::string_view file) = 0;
    virtual void playRemoveSound() = 0;
    virtual void playLandSound() = 0;
    virtual void updateScore(int points) = 0;
    virtual void popScore(int score, double x, double y, PlayState::PopColor color) = 0;
    // The target slot of the id shows one more to collect (count and shown total).
    virtual void raiseTarget(int pieceId) = 0;
    virtual void updateMoveTimes(int moves, bool animate) = 0;

    // ---- Hand-offs ----
    virtual void playShuffleNotice(std::function<void()> onEnd) = 0;
    virtual void failShuffle() = 0;
    virtual void playFailAnimation(std::function<void()> onEnd) = 0;
    virtual void gameOver() = 0;
    // Each answers whether the offer opened now (false when it was already open).
    virtual bool showBuyMoves() = 0;
    virtual bool showBuyGinger(const std::string& animationName) = 0;
    virtual bool showBuyCancelBoom() = 0;
    virtual void reportEvent(const std::string& name) = 0;
};
