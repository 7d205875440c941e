/*
 * Sends touches at the screen points of cells to a running level scene and checks what the board
 * makes of them. A touch that begins on a free piece selects it and holds session.specialTouch;
 * moving onto another cell proposes a swap, which ends as a match, a rollback, a bump or nothing.
 * The tests tell these apart by the fail sound, the piece positions, the session flags and the
 * moves left. Positions are read at chosen instants, so the run times between steps are part of
 * what is tested.
 */
#include "LevelSceneFixture.h"

#include <functional>

namespace {

constexpr int kPiece = 41;     // row 4, column 5: a free piece in the middle
constexpr int kRight = 42;     // its right neighbour
constexpr int kRollbackA = 50; // swapping 50 and 51 lines nothing up
constexpr int kRollbackB = 51;
constexpr int kMatchA = 12;    // swapping 12 and 21 lines up three in row 1
constexpr int kMatchB = 21;

// `change` runs after the level is entered and before the touch; it gets the scene and the record
// of cell kPiece, and closes one gate.
struct GateCase {
    const char* name;
    std::function<void(LevelViewer&, Grid&)> change;
};

} // namespace

class TouchGate : public LevelSceneTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TouchGate, RefusedTouchesTakeNothingAndPlayNothing)
{
    LevelViewer& scene = enterLevel();
    GetParam().change(scene, *scene.leveldata().at(kPiece));
    // The TouchAlreadyHeld row sets specialTouch itself, so the touch must leave the flag as it
    // was, which is not false in every row.
    const bool held = scene.session.specialTouch;
    context->sounds.clear();
    touches().touchBegan(screenPoint(kPiece));
    EXPECT_EQ(scene.session.specialTouch, held);
    // -1 means that no piece is selected.
    EXPECT_EQ(scene.touch->selectedChess1, -1);
    touches().touchEnded(screenPoint(kPiece));
    EXPECT_TRUE(context->sounds.empty());
}

// The first six rows change the cell's record, the others the view, the session or its state.
// NoPieceView detaches the view before erasing its entry, because the entry is what leads to the
// view.
INSTANTIATE_TEST_SUITE_P(
    Cells, TouchGate,
    ::testing::Values(GateCase{"Locked", [](LevelViewer&, Grid& cell) { cell.hasLock = true; }},
                      GateCase{"Grass", [](LevelViewer&, Grid& cell) { cell.isGrass = true; }},
                      GateCase{"Chocolate", [](LevelViewer&, Grid& cell) { cell.isChocolate = true; }},
                      GateCase{"ChocolateMaker", [](LevelViewer&, Grid& cell) { cell.isChocolateMaker = true; }},
                      GateCase{"Mouse", [](LevelViewer&, Grid& cell) { cell.bubble = CHESSID_MOUSE; }},
                      GateCase{"TutorialMadeUnswappable", [](LevelViewer&, Grid& cell) { cell.canSwap = false; }},
                      GateCase{"NoPieceView",
                               [](LevelViewer& scene, Grid&) { scene.pieces->ChessBox.at(kPiece)->topRemove(); scene.pieces->ChessBox.erase(kPiece); }},
                      GateCase{"InputClosed", [](LevelViewer& scene, Grid&) { scene.session.canTouch = false; }},
                      GateCase{"NotPlaying",
                               [](LevelViewer& scene, Grid&) { scene.session.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE; }},
                      GateCase{"TouchAlreadyHeld", [](LevelViewer& scene, Grid&) { scene.session.specialTouch = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

using TouchScene = LevelSceneTest;

TEST_F(TouchScene, ConvertsScreenPointsToCells)
{
    LevelViewer& scene = enterLevel();
    // An index is row * 9 + column, with columns from 1: 41 is row 4, column 5. Cells 1 and 9 are
    // the ends of the spawn row 0, and 82 and 90 the ends of the bottom row 9.
    for (int index : {1, 9, 41, 82, 90})
        EXPECT_EQ(scene.touch->convertToGridIndex(screenPoint(index).x, screenPoint(index).y), index);
    // Points just off the board must give -1 and not a cell elsewhere. The left point is level
    // with row 9, where a column of 0 would number 9 * 9 + 0 = 81, the last cell of row 8.
    const platform::Vec2 left = scene.convertToWorldSpace(platform::Vec2{-5, 10});
    const platform::Vec2 below = scene.convertToWorldSpace(platform::Vec2{10, -5});
    EXPECT_EQ(scene.touch->convertToGridIndex(left.x, left.y), -1);
    EXPECT_EQ(scene.touch->convertToGridIndex(below.x, below.y), -1);
}

TEST_F(TouchScene, DragOntoALockedNeighbourBumpsTheDraggedPieceOnly)
{
    LevelViewer& scene = enterLevel();
    scene.leveldata().at(kRight)->hasLock = true;
    const platform::Vec2 home = scene.pieces->ChessBox.at(kPiece)->getPosition();
    const platform::Vec2 other = scene.pieces->ChessBox.at(kRight)->getPosition();
    context->sounds.clear();
    touches().touchBegan(screenPoint(kPiece));
    touches().touchMoved(screenPoint(kRight));
    EXPECT_EQ(countSound(SOUND_SWAP_FAIL), 1);
    // The refused drag drops the selection at once, while the finger is still down.
    EXPECT_EQ(scene.touch->selectedChess1, -1);
    // After 0.1 the bump is at its peak, a quarter cell toward the neighbour; after 0.25 in all
    // the piece is home again. The locked piece does not move at all.
    run(0.1);
    const float quarter = GridModel::instance().GridWidth / 4.0f;
    EXPECT_NEAR(scene.pieces->ChessBox.at(kPiece)->getPositionX(), home.x + quarter, 1.0f);
    EXPECT_EQ(scene.pieces->ChessBox.at(kRight)->getPosition().x, other.x);
    run(0.15);
    EXPECT_NEAR(scene.pieces->ChessBox.at(kPiece)->getPositionX(), home.x, 0.01f);
    // Later moves of the same touch propose nothing.
    touches().touchMoved(screenPoint(kPiece - 9));
    touches().touchEnded(screenPoint(kPiece - 9));
    // Cell 32, straight above 41, would have been a new proposal. The untouched 20 moves and the
    // single fail sound show that none was made.
    EXPECT_EQ(scene.session.moveTimes, 20);
    EXPECT_EQ(countSound(SOUND_SWAP_FAIL), 1);
}

TEST_F(TouchScene, DragOntoAnUnswappableFreeNeighbourDoesNothing)
{
    LevelViewer& scene = enterLevel();
    // Unlike a lock, canSwap = false on the neighbour gives no bump and no sound. The 0.3 that
    // follows is longer than a whole bump.
    scene.leveldata().at(kRight)->canSwap = false;
    context->sounds.clear();
    drag(kPiece, kRight);
    run(0.3);
    EXPECT_TRUE(context->sounds.empty());
    EXPECT_TRUE(scene.session.canTouch);
    EXPECT_FALSE(scene.session.chessMoved);
}

// Board space starts at the bottom left with y upward. Column 9 spans x 8 to 9, so 9.2 is past the
// right side; row 4 spans y 5 to 6, so 5.5 is level with cell 45.
struct EdgeCase {
    const char* name;
    int cell;
    platform::Vec2 cellPoint;  // off the board, in cells of board space
    float dx;                   // expected nudge in cell widths
    float dy;
};

class EdgeBump : public LevelSceneTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeBump, OffTheBoardNudgesAQuarterCellWidthOrNothing)
{
    LevelViewer& scene = enterLevel();
    const EdgeCase& edge = GetParam();
    const platform::Vec2 home = scene.pieces->ChessBox.at(edge.cell)->getPosition();
    const float width = static_cast<float>(GridModel::instance().GridWidth);
    // The point is scaled by the cell's width across and its height upward, while the expected
    // nudge is measured in widths on both axes.
    const platform::Vec2 off = scene.convertToWorldSpace(
        platform::Vec2{edge.cellPoint.x * width, edge.cellPoint.y * GridModel::instance().GridHeight});
    context->sounds.clear();
    touches().touchBegan(screenPoint(edge.cell));
    touches().touchMoved(off);
    run(0.1);
    EXPECT_NEAR(scene.pieces->ChessBox.at(edge.cell)->getPositionX(), home.x + edge.dx * width, 1.0f);
    EXPECT_NEAR(scene.pieces->ChessBox.at(edge.cell)->getPositionY(), home.y + edge.dy * width, 1.0f);
    // The fail sound goes with the nudge: one when the piece moves, none for the diagonal row,
    // which leaves the board on two sides at once.
    EXPECT_EQ(countSound(SOUND_SWAP_FAIL), edge.dx == 0 && edge.dy == 0 ? 0 : 1);
    touches().touchEnded(off);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgeBump,
    ::testing::Values(
        // Cell 45 is row 4, column 9; cell 82 is row 9, column 1; cell 90 is row 9, column 9.
        EdgeCase{"RightSide", 45, {9.2f, 5.5f}, 0.25f, 0},
        EdgeCase{"Bottom", 82, {0.5f, -0.2f}, 0, -0.25f},
        EdgeCase{"CornerDiagonal", 90, {9.2f, -0.2f}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchScene, DraggingUpIntoTheSpawnRowBumpsUpward)
{
    LevelViewer& scene = enterLevel();
    scene.pieces->topRemoveChess(4);  // the spawn cell above cell 13 holds no view
    const platform::Vec2 home = scene.pieces->ChessBox.at(13)->getPosition();
    context->sounds.clear();
    touches().touchBegan(screenPoint(13));
    // Cell 4 lies in the spawn row and has an index of its own, unlike the points in EdgeBump, yet
    // the drag still ends as a bump and not as a swap.
    touches().touchMoved(screenPoint(4));
    run(0.1);
    EXPECT_NEAR(scene.pieces->ChessBox.at(13)->getPositionY(), home.y + 0.25f * GridModel::instance().GridHeight, 1.0f);
    EXPECT_EQ(countSound(SOUND_SWAP_FAIL), 1);
    touches().touchEnded(screenPoint(4));
}

TEST_F(TouchScene, ASwapAcrossAWallBumpsBothPieces)
{
    LevelViewer& scene = enterLevel();
    // The wall between 41 and 42 is recorded on the left cell, as its right side.
    scene.leveldata().at(kPiece)->hasRightBarrier = true;
    const platform::Vec2 a = scene.pieces->ChessBox.at(kPiece)->getPosition();
    const platform::Vec2 b = scene.pieces->ChessBox.at(kRight)->getPosition();
    context->sounds.clear();
    drag(kPiece, kRight);
    run(0.1);
    // The two pieces move toward each other, unlike at a locked neighbour, where only the dragged
    // one moves.
    EXPECT_GT(scene.pieces->ChessBox.at(kPiece)->getPositionX(), a.x + 1);
    EXPECT_LT(scene.pieces->ChessBox.at(kRight)->getPositionX(), b.x - 1);
    EXPECT_EQ(countSound(SOUND_SWAP_FAIL), 1);
    EXPECT_FALSE(scene.session.chessMoved);
}

TEST_F(TouchScene, ASwapWithoutMatchRollsBackWithoutSpendingAMove)
{
    LevelViewer& scene = enterLevel();
    // The views are kept so that the rollback can be shown to bring back the same objects, not new
    // ones that look alike.
    const auto viewA = scene.pieces->ChessBox.at(kRollbackA);
    const auto viewB = scene.pieces->ChessBox.at(kRollbackB);
    const int pieceA = scene.leveldata().at(kRollbackA)->bubble;
    context->sounds.clear();
    drag(kRollbackA, kRollbackB);
    EXPECT_FALSE(scene.session.canTouch);
    // The two views change places in ChessBox as soon as the swap is proposed, before the movement
    // is over.
    EXPECT_EQ(scene.pieces->ChessBox.at(kRollbackA), viewB);
    // Move time plus hold time reaches the point where the swap is undone; input may still be
    // closed, hence the wait for a playable board below.
    run(tuning().swapMoveTime + tuning().swapHoldTime + 0.05);
    EXPECT_EQ(countSound(SOUND_SWAP_FAIL), 1);
    EXPECT_EQ(scene.pieces->ChessBox.at(kRollbackA), viewA);
    // A bomb countdown needs isAlreadyReduceBoom to be false. After a rollback it and the five
    // flags beside it stand at true.
    EXPECT_TRUE(scene.session.isAlreadyReduceBoom && scene.session.isGingerClimb && scene.session.isMouseMove && scene.session.isSwallowChess
                && scene.session.isRandomChange && scene.session.hasInfected);
    ASSERT_TRUE(runUntilPlayable(2));
    EXPECT_EQ(scene.leveldata().at(kRollbackA)->bubble, pieceA);
    EXPECT_EQ(scene.session.moveTimes, 20);
    EXPECT_NEAR(viewA->getPositionX(), GridUtil::getPosX(kRollbackA), 0.01);
}

TEST_F(TouchScene, AMatchingSwapSpendsOneMoveAndTheTurnReopensInput)
{
    LevelViewer& scene = enterLevel();
    // Cell 21 is directly below 12, so this swap is vertical.
    drag(kMatchA, kMatchB);
    EXPECT_TRUE(scene.session.chessMoved);
    EXPECT_FALSE(scene.session.canTouch);
    ASSERT_TRUE(runUntilPlayable(10));
    // One move is spent however long the cascade lasts: 20 becomes 19.
    EXPECT_EQ(scene.session.moveTimes, 19);
    EXPECT_GT(scene.features.hud.scoreBar().getScore(), 0);
    EXPECT_EQ(scene.labelText("GameSceneScoreLabel"), std::to_string(scene.features.hud.scoreBar().getScore()));
    // Every playable cell holds a view again after the refill.
    for (int index = 10; index <= 90; ++index)
        EXPECT_TRUE(scene.pieces->ChessBox.contains(index)) << index;
}

TEST_F(TouchScene, ACancelledTouchLetsGoOfTheBoard)
{
    LevelViewer& scene = enterLevel();
    touches().touchBegan(screenPoint(kPiece));
    EXPECT_TRUE(scene.session.specialTouch);
    EXPECT_EQ(scene.touch->selectedChess1, kPiece);
    touches().touchCancelled();
    EXPECT_FALSE(scene.session.specialTouch);
    EXPECT_EQ(scene.touch->selectedChess1, -1);
    // A new touch proves the release: had specialTouch stayed set, this one would be refused, as
    // in the TouchAlreadyHeld row.
    touches().touchBegan(screenPoint(kPiece));
    EXPECT_EQ(scene.touch->selectedChess1, kPiece);
    touches().touchEnded(screenPoint(kPiece));
}

TEST_F(TouchScene, GoingToTheBackgroundReleasesTheTouchUnlessHintsAreOff)
{
    LevelViewer& scene = enterLevel();
    scene.session.specialTouch = true;
    scene.enterBackground();
    EXPECT_FALSE(scene.session.specialTouch);
    scene.session.specialTouch = true;
    // With hints disabled, as they are while a tutorial lesson locks the board, going to the
    // background must leave the held touch alone.
    scene.session.isHintDisable = true;
    scene.enterBackground();
    EXPECT_TRUE(scene.session.specialTouch);
}

// A level scene kept while another scene runs takes no touch of that scene.
TEST_F(TouchScene, AKeptSceneTakesNoTouchWhileAnotherRuns)
{
    LevelViewer& scene = enterLevel();
    // An open settings panel hides its buttons at once when a touch reaches the board.
    scene.features.settings->settingCallback();
    run(1);
    const platform::Node& help = scene.features.settings->helpButton();
    ASSERT_TRUE(help.isVisible());
    platform::Director::instance().replaceScene(platform::Scene::create());
    // Lets the change of scene take effect before the touch is sent.
    run(0.1);
    touches().touchBegan(screenPoint(kPiece));
    touches().touchEnded(screenPoint(kPiece));
    // The touch lands where the kept board would have taken it; a help button still visible shows
    // that the board never heard it.
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(scene.session.specialTouch);
}
