/*
 * Stands in for the whole scene around a level, so that play rules can be tested without
 * rendering. One object implements all the host interfaces, and hosts() hands it out under each of
 * them. The play works on the board and state held here, and a test sets up or inspects the same
 * public fields directly. Calls to the views go through log() into one list, which keeps their
 * order across the interfaces. Stored callbacks give the test control over when effects end.
 */
#pragma once

#include "script/board/Board.h"
#include "script/level/play/LevelPlayHost.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A level scene without views: the board, the play state and a record of every view call
// as a text line. Piece views are tracked per cell so that removals find what the real
// boxes would hold; effects and animations keep their end callbacks until a test runs them.
class FakePlayHost : public PlayBoardHost,
                     public PieceViewHost,
                     public ObstacleViewHost,
                     public PlayEffectHost,
                     public PlayDisplayHost,
                     public PlayHandOffs {
public:
    // The rows in the board notation of tests/support/BoardText.h, read by the level loader;
    // colours 1001 to 1004 in play.
    explicit FakePlayHost(const std::vector<std::string>& rows);

    // Every side of the play's host is this fake.
    LevelPlayHost hosts() { return {*this, *this, *this, *this, *this, *this}; }

    // Handed out by reference through leveldata(), so the play and the test work on the same
    // cells.
    Board board;
    // Shared by reference in the same way; a test may change it between steps to set up a phase.
    PlayState state;
    // In call order, and the fake only ever appends, so lines logged by earlier steps of a test
    // are still there later.
    std::vector<std::string> calls;
    // A missing key means nothing is shown. The map can differ from the board, since several calls
    // change just one of the two.
    std::map<int, int> chessViews;  // cell -> shown piece id
    // Membership means that some layer is shown; the number of layers is kept on the board alone.
    std::set<int> iceViews, grassViews, chocolateViews;
    // Filled by swallow animations and by colour clears that have cells, and emptied by
    // runPendingEffects().
    std::vector<std::function<void()>> pendingEffects;
    // Empty until a shuffle notice has been shown. The test calls it itself to end the notice, and
    // it is not reset afterwards.
    std::function<void()> onShuffleNoticeEnd;
    std::function<void()> onFailAnimationEnd;
    // In launch order, one for each star; the test calls an entry to let that star land.
    std::vector<std::function<void()>> starLandings;
    // The answer to getContinueMatchTime(). The fake does not advance it, so a test that needs a
    // longer chain sets it.
    int chain = 1;
    int autoMatchCalls = 0;
    int doMatchCompleteCalls = 0;
    // The sum of the points passed to updateScore(), separate from the values shown in popups.
    int score = 0;
    // What runSwallowAnimation() reports as its length.
    double swallowLength = 0.5;
    // Set to false to play through the case where an offer cannot be shown.
    bool offerOpens = true;
    // Optional hook, run inside autoMatch(), for a test that must act at the moment the play hands
    // over.
    std::function<void()> onAutoMatch;

    // Lines that start with the prefix.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    // Compares whole lines, so the arguments must be spelled exactly as they are logged.
    bool called(const std::string& line) const;
    void runPendingEffects();

    Board& leveldata() override { return board; }
    PlayState& playState() override { return state; }
    int getContinueMatchTime() override { return chain; }
    void autoMatch() override;
    void doMatchComplete() override;

    // Answers from the view map, so a piece that is on the board without a view counts as absent.
    bool hasChessView(int cell) override { return chessViews.count(cell) > 0; }
    void createChessIntoView(int cell, int pieceId) override;
    void setChessItem(int cell, int pieceId) override;
    void setChessViewItem(int cell, int pieceId) override;
    void removeChessView(int cell, double time, std::optional<int> removalType) override;
    void topRemoveChess(int cell) override;
    void moveChessView(int from, int to) override;
    void swapChessViews(int first, int second) override;
    void setBelongToTarget(int cell, bool belongs) override;
    bool isMatchLxL(int cell) override { return matchLxL.count(cell) > 0; }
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

    void removeLockView(int cell) override;
    bool hasIceView(int cell) override { return iceViews.count(cell) > 0; }
    void removeIceView(int cell) override;
    void placeOneLayerIce(int cell) override;
    void flyIceToTarget(int cell) override;
    bool hasGrassView(int cell) override { return grassViews.count(cell) > 0; }
    void removeGrassView(int cell) override;
    void placeOneLayerGrass(int cell) override;
    bool hasChocolateView(int cell) override { return chocolateViews.count(cell) > 0; }
    void removeChocolateView(int cell) override;
    void placeGrowingChocolate(int cell) override;
    void showTransporterAnimation(int sender, int receiver) override;
    double runSwallowAnimation(int cell, std::function<void()> onEnd) override;
    void setSwallowStage(int cell, std::optional<int> counter) override;
    // Fixed lengths, so a test knows how far to run the clock.
    double gingerClimbDuration() override { return 0.8; }
    double mouseMoveDuration() override { return 0.6; }

    void playMatchLEffect(int cell) override;
    void showLxLRemove(int cell) override;
    void playMatchLxLEffect(int cell) override;
    void playMouseEffect(int cell) override;
    void playColorClearEffects(const Cells& cells, std::function<void()> onEnd) override;
    void addColorLine(int cell, const std::string& frame, int direction) override;
    void flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                      std::function<void()> onLand) override;
    void getMoveLabelInBoard(double& x, double& y) override;

    void playSound(std::string_view file) override;
    void playRemoveSound() override;
    void playLandSound() override;
    void updateScore(int points) override;
    void popScore(int score, double x, double y, PlayState::PopColor color) override;
    void raiseTarget(int pieceId) override;
    void updateMoveTimes(int moves, bool animate) override;

    void playShuffleNotice(std::function<void()> onEnd) override;
    void failShuffle() override;
    void playFailAnimation(std::function<void()> onEnd) override;
    void gameOver() override;
    bool showBuyMoves() override;
    bool showBuyGinger(const std::string& animationName) override;
    bool showBuyCancelBoom() override;
    void reportEvent(const std::string& name) override;

private:
    // The single way into calls, which keeps one common order for all interfaces.
    void log(const std::string& line) { calls.push_back(line); }
    // Private and not logged; it can be observed only through isMatchLxL().
    std::set<int> matchLxL;
};
