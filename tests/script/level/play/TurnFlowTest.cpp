#include "PlayFixture.h"

#include "script/board/BoardEventBridge.h"
#include "script/board/GridController.h"
#include "script/board/MatchAlgorithm.h"

namespace {

// The board rules' calls into the scene, forwarded to the play the way the level scene does.
class ForwardingScene : public LevelViewerInterface {
public:
    ForwardingScene(LevelPlay& play, FakePlayHost& host) : play_(play), host_(host) {}

    // Counts turn ends: 1 is a proper end, 0 a turn that never finished and 2 one that ended
    // twice.
    int matchCompletes = 0;

    void setCanTouch(bool canTouch) override { host_.state.canTouch = canTouch; }
    void moveSmallStep(int, int) override {}
    void swapBegan(int, int, Board&) override {}
    void swapRollback(int, int, Board&) override {}
    void matchComplete(Board&) override { ++matchCompletes; }
    void postHint() override { play_.hint().postHint(); }
    void cancelHint() override { play_.hint().cancelHint(); }
    void addGingerbreadMoves() override {}
    void addMouseMoves() override {}
    void addMatch5Count() override {}
    bool isNeedFlyJewelInGameScene() override { return false; }
    void jewelFly(double, double) override {}
    void showCombineChess(int) override {}
    void removeOneChess(int cell, Board&, int removalType) override
    {
        play_.removal().removeOneChess(cell, removalType, false);
    }
    void combineMoveToOneChess(int target, const Cells& cells) override
    {
        play_.specials().combineMoveToOneChess(target, cells);
    }
    void createChessIntoView(int cell, int pieceId) override { host_.createChessIntoView(cell, pieceId); }
    void changeToSpecial(int cell, SpecialKind kind, Board&) override { play_.specials().changeToSpecial(cell, kind); }
    void changeToNormal(int cell, Board&) override { play_.specials().changeToNormal(cell); }
    void doTask(int, int, FlyIcon) override {}
    void playEffectSound(std::string_view) override {}
    void playMatchLxLEffect(int) override {}
    void setMatchLxL(int, bool) override {}
    void playColorClearEffects(const Cells& cells, std::function<void()> continuation) override
    {
        // The continuation is handed over, not run here, so whatever waits on the effect resumes
        // only when the host calls it.
        host_.playColorClearEffects(cells, std::move(continuation));
    }

private:
    LevelPlay& play_;
    FakePlayHost& host_;
};

class TurnFlow : public PlayFixture {
protected:
    // Call this first in each test: build() comes before the rest because the scene, bridge and
    // controller are made from the play, host and events.
    void start(const std::vector<std::string>& rows)
    {
        build(rows);
        host->board.chessList() = {1001, 1002, 1003, 1004, 1005};
        scene = std::make_unique<ForwardingScene>(*play, *host);
        bridge = std::make_unique<BoardEventBridge>(*events);
        controller = std::make_unique<GridController>(*scene, *bridge, random);
        // Looks the controller up through the fixture at each call and searches the board as it
        // stands then.
        host->onAutoMatch = [this] { controller->autoMatch(host->board); };
    }
    bool boardIsFull() const
    {
        // Cells are numbered from 1, so the last index is cellCount() itself.
        for (int index = 1; index <= host->board.cellCount(); ++index) {
            const Grid& cell = *host->board.at(index);
            // A cell marked isRealEmpty may stay without a piece; one other cell with nodata is
            // enough to fail.
            if (!cell.isRealEmpty && cell.nodata)
                return false;
        }
        return true;
    }

    // Members are destroyed in reverse order, so the controller goes before the scene and bridge
    // it was given.
    std::unique_ptr<ForwardingScene> scene;
    std::unique_ptr<BoardEventBridge> bridge;
    std::unique_ptr<GridController> controller;
};

TEST_F(TurnFlow, ACascadeSettlesIntoAFullBoardWithoutMatchesAndEndsTheTurnOnce)
{
    start({"S S S S S", "a b c d e", "b c a a a", "c d e b c", "d e b c d", "e a c d e"});
    controller->autoMatch(host->board);
    run(30);
    EXPECT_EQ(scene->matchCompletes, 1);
    EXPECT_TRUE(boardIsFull());
    EXPECT_FALSE(MatchAlgorithm::findAll(host->board).has_value());
    EXPECT_FALSE(play->fall().isFalling());
    // Every cell with a piece has its view, and no view stands on an empty cell.
    for (int index = 1; index <= host->board.cellCount(); ++index)
        EXPECT_EQ(host->hasChessView(index), !host->board.at(index)->nodata) << index;
    EXPECT_GT(host->score, 0);
}

TEST_F(TurnFlow, AFallArmedWhileOneRunsEndsInOneTurnEnd)
{
    start({"S S S S S", "a b c d e", "b c a a a", "c d e b c", "d e b c d", "e a c d e"});
    controller->autoMatch(host->board);
    // Stops partway, while pieces are still falling; the assertion below confirms it, as otherwise
    // the second event would not overlap a running fall.
    run(0.35);
    ASSERT_TRUE(play->fall().isFalling());
    play->fall().sendMovechessEvent(0.05);
    run(30);
    EXPECT_EQ(scene->matchCompletes, 1);
    EXPECT_TRUE(boardIsFull());
}

} // namespace
