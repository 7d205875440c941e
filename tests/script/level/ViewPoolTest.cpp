/*
 * Checks that views borrowed from the level scene's pools come back, and come back once. A pool's
 * cursor is the number of free views, so for the pieces the cursor plus the views in ChessBox must
 * add up to the pool's size. The tests enter a level, then remove a piece, drain the pool, replay
 * or replace the scene, and compare these counts. One test covers callbacks instead: those bound
 * to an earlier load must do nothing after a replay.
 */
#include "LevelSceneFixture.h"


#include "platform/core/Scene.h"

using ViewPools = LevelSceneTest;

namespace {

// 9 * 10 * 1.5 is 135, the number of piece views the pool holds before it has to grow.
int poolSize()
{
    return static_cast<int>(std::ceil(9 * 10 * 1.5));
}

} // namespace

TEST_F(ViewPools, EveryViewReturnsOnceWhenTheSceneIsReplaced)
{
    LevelViewer& scene = enterLevel();
    const int onBoard = static_cast<int>(scene.pieces->ChessBox.size());
    EXPECT_EQ(scene.pieces->chessPool->cursor(), poolSize() - onBoard);
    platform::Director::instance().replaceScene(platform::Scene::create());
    run(0.1);
    EXPECT_TRUE(scene.pieces->ChessBox.empty());
    EXPECT_EQ(scene.pieces->chessPool->cursor(), poolSize());
    EXPECT_TRUE(scene.pieces->chessPool->usedpool().empty());
}

TEST_F(ViewPools, ARemovedPieceReturnsExactlyOnce)
{
    LevelViewer& scene = enterLevel();
    const int free = scene.pieces->chessPool->cursor();
    std::shared_ptr<Chess> view = scene.pieces->ChessBox.at(41);
    scene.pieces->ChessBox.erase(41);
    // The local pointer keeps the view alive after the map entry is erased. A second return would
    // put the same view in the pool twice, and two cells could then be given one view.
    view->topRemove();
    view->topRemove();
    EXPECT_EQ(scene.pieces->chessPool->cursor(), free + 1);
}

TEST_F(ViewPools, AnEmptyPoolGrowsByTwo)
{
    LevelViewer& scene = enterLevel();
    std::vector<std::shared_ptr<Chess>> taken;
    while (scene.pieces->chessPool->cursor() > 0)
        taken.push_back(scene.pieces->chessPool->get());
    // Taking from the drained pool makes two views and hands out one, so the cursor reads 1. The
    // next get() uses up the spare without growing the pool.
    taken.push_back(scene.pieces->chessPool->get());
    EXPECT_EQ(scene.pieces->chessPool->cursor(), 1);
    taken.push_back(scene.pieces->chessPool->get());
    EXPECT_EQ(scene.pieces->chessPool->cursor(), 0);
    for (auto& view : taken)
        scene.pieces->chessPool->put(view);
}

TEST_F(ViewPools, AReplayReusesThePooledViews)
{
    LevelViewer& scene = enterLevel();
    LevelViewer::play();
    ASSERT_TRUE(runUntilPlayable());
    EXPECT_EQ(scene.pieces->chessPool->cursor() + static_cast<int>(scene.pieces->ChessBox.size()), poolSize());
}

TEST_F(ViewPools, AContinuationOfAnEarlierLevelDoesNotAct)
{
    LevelViewer& scene = enterLevel();
    int runs = 0;
    // The wrapper ties the callback to the load that is current when it is made. After play() the
    // old one is a no-op, while one wrapped afterwards runs normally.
    std::function<void()> later = scene.forThisLevel([&runs] { ++runs; });
    LevelViewer::play();
    later();
    EXPECT_EQ(runs, 0);
    scene.forThisLevel([&runs] { ++runs; })();
    EXPECT_EQ(runs, 1);
}

TEST_F(ViewPools, TilesAndWallsGoBackAtTheNextLoad)
{
    levels[1] = boardLevel(withCell(plainRows(), 4, 1, "a_]"));
    LevelViewer& scene = enterLevel();
    EXPECT_EQ(scene.backdrop->horizonBarrierBox.size(), 1u);
    EXPECT_EQ(scene.backdrop->verticleBarrierBox.size(), 1u);
    // 81 cell backs and 36 outline pieces: the pool of 110 grew once it ran dry.
    const std::size_t tiles = scene.backdrop->ChessBoardBox.size();
    EXPECT_EQ(tiles, 81u + 36u);
    EXPECT_EQ(scene.backdrop->chessBoardPool->usedpool().size(), tiles);
    const int free = scene.backdrop->chessBoardPool->cursor();
    LevelViewer::play();
    EXPECT_EQ(scene.backdrop->ChessBoardBox.size(), tiles);
    EXPECT_EQ(scene.backdrop->chessBoardPool->cursor(), free);
    // The single "a_]" cell uses two walls. After the replay 27 - 2 = 25 are free, so the first
    // load's pair went back before the second pair was taken.
    EXPECT_EQ(scene.backdrop->barrierPool->cursor(), 9 * 3 - 2);
}
