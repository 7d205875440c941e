/*
 * Stands in for both the level scene and the receiver of board events, so that one object sees the
 * two streams of calls in their true order. A test hands it to the rules, lets them act on a board
 * and then reads `calls`, whole or by prefix. Settings the rules may ask for are plain public
 * fields that the test sets beforehand.
 */
#pragma once

#include "script/board/Board.h"
#include "script/board/BoardEventSink.h"
#include "script/board/LevelViewerInterface.h"

#include <functional>
#include <string>
#include <vector>

// Records every call the rules make into the level scene and every post, as
// text lines in call order. Piece creation and special looks change the cell
// records as the real scene does, so follow-up rules see the same board.
class RecordingScene : public LevelViewerInterface, public BoardEventSink {
public:
    using Cells = std::vector<int>;

    // Grows until the test clears it; clearing between two steps leaves only the lines of the
    // second.
    std::vector<std::string> calls;
    // Callbacks from playColorClearEffects in the order they came. Nothing in this class runs
    // them, so what they would post is absent until the test calls them.
    std::vector<std::function<void()>> pendingEffects;
    bool canTouch = true;
    bool flyJewel = false;
    // Optional; runs inside matchComplete, for a test that has to act at that moment.
    std::function<void()> onMatchComplete;

    void setCanTouch(bool value) override;
    void moveSmallStep(int first, int second) override;
    void swapBegan(int first, int second, Board& board) override;
    void swapRollback(int first, int second, Board& board) override;
    void matchComplete(Board& board) override;
    void postHint() override;
    void cancelHint() override;
    void addGingerbreadMoves() override;
    void addMouseMoves() override;
    void addMatch5Count() override;
    // Answers from the field and leaves no line, so the question never shows up in an exact
    // comparison of `calls`.
    bool isNeedFlyJewelInGameScene() override { return flyJewel; }
    void jewelFly(double x, double y) override;
    void showCombineChess(int cell) override;
    void removeOneChess(int cell, Board& board, int removalType) override;
    void combineMoveToOneChess(int target, const Cells& cells) override;
    void createChessIntoView(int cell, int pieceId) override;
    void changeToSpecial(int cell, SpecialKind kind, Board& board) override;
    void changeToNormal(int cell, Board& board) override;
    void doTask(int targetId, int cell, FlyIcon icon) override;
    void playEffectSound(std::string_view file) override;
    void playMatchLxLEffect(int cell) override;
    void setMatchLxL(int cell, bool marked) override;
    void playColorClearEffects(const Cells& cells, std::function<void()> continuation) override;

    void changeMoveTimes(int change, bool animate) override;
    void matchBegan(const Cells& cells) override;
    void match4HVx4HV(double delay, const Cells& cells, int row, int column, int rayCell, const std::string& rayFrame,
                      int direction, bool fall) override;
    void match4HVxL(double delay, const Cells& cells, int rayCell, const std::string& rayFrame, int direction,
                    bool fall) override;
    void matchLxL(double delay, const Cells& cells, bool fall) override;
    void match5x4HVL(double delay, int step, int bombCell, int partnerCell, const Cells& cells, SpecialKind kind,
                     bool fall) override;
    void match5x5(double delay, int step, const Cells& cells, bool fall) override;
    void match5xBubble(double delay, int step, const Cells& cells, bool fall) override;

    // Lines that start with the prefix, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;

    // Not owned: the test keeps the board alive as long as this points to it.
    Board* board = nullptr;  // for createChessIntoView, which gets no board

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
};

std::string cellsText(const std::vector<int>& cells);
