/*
 * Plays a level scene by touch and checks the boosters from unlocking to removal. A tap on a
 * button arms a booster in the shared controller, a touch on the board moves its mark, and a
 * release on an accepting cell starts the banner and then the removal. The fixture records
 * removals, reports and button posts, and the expectations read those records along with the
 * session, the buttons and the stored counts. Level texts have to be in place before enterLevel,
 * and a test that enters several levels drops the old scene in between.
 */
#include "BoosterSceneFixture.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kPiece = 41;  // row 4, column 5: a free piece in the middle

const std::string kBlockCell = "0-0-0-0-0-1-0-0-0-0-0-0";

// Drops order and duplicates, so a comparison of two sets says nothing about a cell handed over
// twice; the caller compares the sizes as well.
std::set<int> asSet(const std::vector<int>& cells)
{
    return {cells.begin(), cells.end()};
}

// Both ends are included and step must be positive. With nine cells to a row, range(14, 86, 9)
// walks down column 5: 14, 23, 32 and so on to 86, nine cells in all.
std::vector<int> range(int first, int last, int step = 1)
{
    std::vector<int> cells;
    for (int cell = first; cell <= last; cell += step)
        cells.push_back(cell);
    return cells;
}

} // namespace

using BoosterBarTest = BoosterSceneTest;

TEST_F(BoosterBarTest, EachButtonIsUnlockedFromItsLevelOnAndALockedOneIgnoresPresses)
{
    struct Case {
        int level;
        std::vector<std::string> unlocked;
    };
    // The shipped catalogue: spoon from 2, row and column from 3, square from 6, colour from 9.
    const Case cases[] = {
        {2, {"removeOneChess"}},
        {3, {"removeOneChess", "matchLRow", "matchLCol"}},
        {5, {"removeOneChess", "matchLRow", "matchLCol"}},
        {6, {"removeOneChess", "matchLRow", "matchLCol", "removeNine"}},
        {9, {"removeOneChess", "matchLRow", "matchLCol", "removeNine", "removeSameColor"}},
    };
    // The fixture supplies texts for levels 1, 2, 3, 6 and 9, so level 5 has to be added before
    // the loop enters it.
    levels[5] = plainLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        enterLevel(c.level);
        for (std::string_view name : BoosterName::IN_LEVEL) {
            SCOPED_TRACE(std::string(name));
            GameBooster& booster = button(name);
            const bool open = std::find(c.unlocked.begin(), c.unlocked.end(), name) != c.unlocked.end();
            EXPECT_EQ(booster.isEnable(), open);
            EXPECT_EQ(booster.face().lock()->isVisible(), !open);
            EXPECT_EQ(booster.face().icon()->isVisible(), open);
            EXPECT_EQ(booster.face().countContainer()->isVisible(), open);
            // The label carries the owned count even on a locked button, where its container is
            // hidden.
            EXPECT_EQ(booster.face().countLabel()->getString(), "3");
            if (!open) {
                // The post counter runs on through the whole test, so the press is judged by the
                // difference from here and not by zero.
                const int posts = clickButtonPosts;
                tapButton(name);
                EXPECT_FALSE(bar().isHasBooster());
                EXPECT_FALSE(BuyBoosterDialog::isShow());
                EXPECT_EQ(clickButtonPosts, posts);
            }
        }
        // The empty scene takes over first and gets a short run to do so; then the viewer is
        // reset, so the next level does not start on this one's scene.
        platform::Director::instance().replaceScene(platform::Scene::create());
        run(0.1);
        LevelViewer::resetInstance();
    }
}

TEST_F(BoosterBarTest, APressArmsWithAGlowASecondPressCancelsAnotherButtonTakesOver)
{
    enterLevel(9);
    shot("bar");
    tapButton("removeOneChess");
    ASSERT_TRUE(bar().isHasBooster());
    // One glow node serves all buttons, so its parent tells which button is armed, and a null
    // parent tells that none is.
    EXPECT_EQ(controller().buttonAnimation()->getParent(), button("removeOneChess").button().get());
    EXPECT_EQ(clickButtonPosts, 1);
    shot("bar-armed");

    tapButton("removeOneChess");
    EXPECT_FALSE(bar().isHasBooster());
    EXPECT_EQ(controller().buttonAnimation()->getParent(), nullptr);
    EXPECT_EQ(clickButtonPosts, 1) << "the cancelling press posts nothing";

    tapButton("matchLRow");
    tapButton("matchLCol");
    EXPECT_TRUE(controller().isSameBooster(button("matchLCol")));
    EXPECT_EQ(controller().buttonAnimation()->getParent(), button("matchLCol").button().get());
    EXPECT_EQ(controller().executeName(), "matchLCol");
    // One post for the spoon, none for its cancelling press, then one each for the row and the
    // column: taking over from an armed button counts as a normal press.
    EXPECT_EQ(clickButtonPosts, 3);
}

TEST_F(BoosterBarTest, AButtonWithNoneOwnedOpensThePurchaseDialogAndLeavesNothingArmed)
{
    DataHelper::setChartboosterCount("matchLCol", 0);
    enterLevel(9);
    EXPECT_EQ(button("matchLCol").face().countLabel()->getString(), "0");
    // The row is armed first so that there is something to lose: the press on the empty column
    // button must also disarm the row.
    tapButton("matchLRow");
    tapButton("matchLCol");
    EXPECT_FALSE(bar().isHasBooster());
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_EQ(BuyBoosterDialog::instance().boostername(), "matchLCol");
    // The whole list is compared, so showing the dialog must not add a use or a buy report.
    EXPECT_EQ(reports, std::vector<std::string>{"BuyBoosterDialogShow"});
}

TEST_F(BoosterBarTest, PressesWhileTheBoardIsBusyAreIgnored)
{
    LevelViewer& scene = enterLevel(9);
    scene.session.canTouch = false;
    tapButton("removeOneChess");
    EXPECT_FALSE(bar().isHasBooster());
    EXPECT_EQ(clickButtonPosts, 0);
}

TEST_F(BoosterBarTest, TheMarkSitsOnlyOnCellsThatAcceptTheArmedBooster)
{
    LevelViewer& scene = enterLevel(9);
    // The grass is set straight on the board's data after the level has started. Cell 42 then
    // refuses the row while 41 and 43 accept it, so one drag crosses from accepting to refusing
    // and back.
    scene.leveldata().at(kPiece + 1)->isGrass = true;
    tapButton("matchLRow");
    const auto& mark = controller().markAnimation();

    // The finger stays down from here until the touchEnded below, because the mark is checked
    // while it follows the finger.
    touches().touchBegan(screenPoint(kPiece));
    ASSERT_EQ(mark->getParent(), &scene);
    EXPECT_FLOAT_EQ(mark->getPositionX(), static_cast<float>(GridUtil::getPosX(kPiece)));
    EXPECT_FLOAT_EQ(mark->getPositionY(), static_cast<float>(GridUtil::getPosY(kPiece)));
    shot("mark");
    touches().touchMoved(screenPoint(kPiece + 1));
    EXPECT_EQ(mark->getParent(), nullptr) << "grass refuses the row";
    touches().touchMoved(screenPoint(kPiece + 2));
    EXPECT_EQ(mark->getParent(), &scene);
    EXPECT_FLOAT_EQ(mark->getPositionX(), static_cast<float>(GridUtil::getPosX(kPiece + 2)));

    // The finger goes back to the grass before it lifts, so the release lands on a refusing cell
    // although the touch began on an accepting one.
    touches().touchMoved(screenPoint(kPiece + 1));
    touches().touchEnded(screenPoint(kPiece + 1));
    // The wait gives a booster that was started by mistake time to ask for its removal; without it
    // the empty list below would prove little.
    run(1.0);
    EXPECT_FALSE(bar().isHasBooster()) << "a release on a refusing cell disarms";
    EXPECT_TRUE(boosterRemovals().empty());
    EXPECT_EQ(DataHelper::getChartboosterCount("matchLRow"), 3);
}

TEST_F(BoosterBarTest, ReleasingOffTheBoardDisarmsAndPlacesNothing)
{
    LevelViewer& scene = enterLevel(9);
    tapButton("removeOneChess");
    touches().touchBegan(screenPoint(kPiece));
    // The point lies 30 units left of and below the scene's origin, so the release hits no cell.
    touches().touchEnded(scene.convertToWorldSpace(platform::Vec2{-30, -30}));
    run(1.0);
    EXPECT_FALSE(bar().isHasBooster());
    EXPECT_TRUE(boosterRemovals().empty());
    EXPECT_FALSE(scene.session.notReduceBoom);
}

TEST_F(BoosterBarTest, ATouchOnATutorialClosedCellFallsToTheSwapButStartsNoSwapAndKeepsTheBooster)
{
    LevelViewer& scene = enterLevel(9);
    scene.leveldata().at(kPiece)->canUseBooster = false;
    tapButton("removeOneChess");
    touches().touchBegan(screenPoint(kPiece));
    // Moving to the right-hand neighbour is the gesture of a swap, so this shows that the swap
    // handling gets the touch and still leaves the pieces and the 20 moves alone.
    touches().touchMoved(screenPoint(kPiece + 1));
    touches().touchEnded(screenPoint(kPiece));
    run(1.0);
    EXPECT_TRUE(bar().isHasBooster());
    EXPECT_FALSE(scene.session.chessMoved);
    EXPECT_EQ(scene.session.moveTimes, 20);
}

// Which cells accept which booster, whatever else they carry.
TEST_F(BoosterBarTest, PlacementRulesOfTheFiveBoosters)
{
    struct Case {
        const char* name;
        std::function<void(Grid&, Board&)> make;
        // matchLRow, matchLCol, removeNine, removeOneChess, removeSameColor
        std::array<bool, 5> accepts;
    };
    const Case cases[] = {
        {"plain piece", [](Grid&, Board&) {}, {true, true, true, true, true}},
        {"locked piece", [](Grid& c, Board&) { c.hasLock = true; }, {true, true, true, true, true}},
        {"iced special with a bomb count", [](Grid& c, Board&) { c.hasIce = true; c.isMatch4H = true; c.boomCount = 3; },
         {true, true, true, true, true}},
        {"colour bomb", [](Grid& c, Board&) { c.bubble = COMBINE_MATCH5; }, {true, true, true, true, false}},
        {"chocolate", [](Grid& c, Board&) { c.bubble = 0; c.isChocolate = true; }, {true, true, true, true, false}},
        {"grass", [](Grid& c, Board&) { c.isGrass = true; }, {false, false, false, true, false}},
        {"movable block", [](Grid& c, Board&) { c.bubble = CHESSID_MOVEBARRIER; c.isMoveBarrier = true; },
         {false, false, false, true, false}},
        {"mouse", [](Grid& c, Board&) { c.bubble = CHESSID_MOUSE; }, {false, false, false, false, false}},
        {"drop target",
         [](Grid& c, Board& b) {
             c.bubble = 1101;
             b.targets().addSlot(LevelTargets::Slot{1101, 1, true});
         },
         {false, false, false, false, false}},
        {"no piece", [](Grid& c, Board&) { c.bubble = 0; }, {false, false, false, false, false}},
        {"closed by the tutorial", [](Grid& c, Board&) { c.canUseBooster = false; }, {false, false, false, false, false}},
    };
    // The order must match the columns of accepts above, since k indexes both arrays.
    const std::array<std::string_view, 5> names = {BoosterName::MATCH_ROW, BoosterName::MATCH_COL,
                                                   BoosterName::MATCH_LxL, BoosterName::REMOVE_ONE_CHESS,
                                                   BoosterName::REMOVE_SAME_COLOR};
    LevelViewer& scene = enterLevel(9);
    Board& board = scene.leveldata();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full copy of the cell, written back after each case, so that one case's flags do not
        // leak into the next. The copy does not cover the board's targets, which the drop target
        // case adds to; they are cleared separately.
        const Grid kept = *board.at(kPiece);
        c.make(*board.at(kPiece), board);
        for (std::size_t k = 0; k < names.size(); ++k)
            EXPECT_EQ(BoosterTouchController::isCanPutBooster(names[k], kPiece, board), c.accepts[k]) << names[k];
        *board.at(kPiece) = kept;
        board.targets().clear();
    }
    // An index of -1 must be refused by each booster.
    for (std::string_view name : names)
        EXPECT_FALSE(BoosterTouchController::isCanPutBooster(name, -1, board)) << "off the board: " << name;
}

TEST_F(BoosterBarTest, AUseShowsTheBannerUnderTheShieldThenRemovesAndCostsOneBoosterNoMove)
{
    LevelViewer& scene = enterLevel(9);
    tapButton("removeOneChess");
    touches().touchBegan(screenPoint(kPiece));
    touches().touchEnded(screenPoint(kPiece));
    // Long enough for the banner to appear and short enough that it is still showing for the
    // checks below.
    run(0.1);
    BoosterActionNode& banner = bar().banner();
    EXPECT_EQ(banner.node()->getParent(), LevelViewer::UILayer.get());
    EXPECT_TRUE(ShieldLayer::isUp());
    EXPECT_TRUE(bar().isHasBooster()) << "armed until the banner ends";
    run(0.2);
    shot("banner");
    // A second release during the banner reaches the shield, not the board.
    tapCell(kPiece + 1);
    ASSERT_TRUE(runUntilSettled());
    EXPECT_EQ(banner.node()->getParent(), nullptr);

    const std::vector<Removal> done = boosterRemovals();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].cells, std::vector<int>{kPiece});
    // The spoon asks for the same removal type as the line boosters, though it takes a single
    // cell.
    EXPECT_EQ(done[0].removalType, REMOVETYPE_LINE);
    EXPECT_EQ(scene.session.moveTimes, 20);
    EXPECT_EQ(button("removeOneChess").face().countLabel()->getString(), "2");
    EXPECT_EQ(reports, std::vector<std::string>{"use removeOneChess 20"});
    // Reading the count again after a restart of the store shows that the use was saved and not
    // just drawn on the label.
    restartStore();
    EXPECT_EQ(DataHelper::getChartboosterCount("removeOneChess"), 2);
}

TEST_F(BoosterBarTest, EachEffectHandsItsCellsToTheRemoval)
{
    struct Case {
        const char* name;
        std::string_view booster;
        int cell;
        std::vector<int> blocks;  // movable blocks placed by the level file
        std::vector<int> removed;
    };
    // The colour of row 4, column 5 (1003) stands every four columns, on rows of the same parity.
    std::vector<int> sameColour;
    // The loop starts at 10 because cells 1 to 9 are the spawn row. Cell 41 gives row0 4 and col
    // 5, so its colour is (5 + 1) % 4 = 2, the value collected here. Odd rows hold it in columns 3
    // and 7, even rows in columns 1, 5 and 9.
    for (int index = 10; index <= 90; ++index) {
        const int row0 = (index - 1) / kColumns, col = (index - 1) % kColumns + 1;
        int colour = row0 % 2 == 1 ? (col - 1) % 4 : (col + 1) % 4;
        if (row0 == 1 && col == 2)
            colour = 0;
        if (row0 == 1 && col == 3)
            colour = 2;
        if (colour == 2)
            sameColour.push_back(index);
    }
    // A line takes the first block it meets, from the left or from the top, and leaves the second:
    // with blocks on 38 and 43 the row removes 38 but not 43. The square takes no block, while the
    // spoon takes the one it is put on. At an edge the square is cut off: cell 37 is in column 1,
    // so just columns 1 and 2 of rows 3 to 5 go.
    const Case cases[] = {
        {"row", BoosterName::MATCH_ROW, kPiece, {}, range(37, 45)},
        {"row with two blocks: the first only", BoosterName::MATCH_ROW, kPiece, {38, 43}, {37, 38, 39, 40, 41, 42, 44, 45}},
        {"column", BoosterName::MATCH_COL, kPiece, {}, range(14, 86, 9)},
        {"column with two blocks: the first from the top", BoosterName::MATCH_COL, kPiece, {23, 68},
         {14, 23, 32, 41, 50, 59, 77, 86}},
        {"square", BoosterName::MATCH_LxL, kPiece, {}, {31, 32, 33, 40, 41, 42, 49, 50, 51}},
        {"square leaves blocks out", BoosterName::MATCH_LxL, kPiece, {42}, {31, 32, 33, 40, 41, 49, 50, 51}},
        {"square on the left edge", BoosterName::MATCH_LxL, 37, {}, {28, 29, 37, 38, 46, 47}},
        {"square in the bottom right corner", BoosterName::MATCH_LxL, 90, {}, {80, 81, 89, 90}},
        {"spoon", BoosterName::REMOVE_ONE_CHESS, kPiece, {}, {kPiece}},
        {"spoon on a block", BoosterName::REMOVE_ONE_CHESS, kPiece, {kPiece}, {kPiece}},
        {"same colour", BoosterName::REMOVE_SAME_COLOR, kPiece, {}, sameColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is built afresh because setCell changed it for the previous case, whose blocks
        // would otherwise still stand there.
        levels[9] = plainLevel();
        for (int block : c.blocks)
            setCell(levels[9], block, kBlockCell);
        enterLevel(9);
        // Leaves just what this case's booster asks for in the record.
        removals.clear();
        useBooster(c.booster, c.cell);
        const std::vector<Removal> done = boosterRemovals();
        ASSERT_EQ(done.size(), 1u);
        // The order in which an effect lists its cells is left free; the set comparison and the
        // size check together demand the right cells without repeats.
        EXPECT_EQ(asSet(done[0].cells), asSet(c.removed));
        EXPECT_EQ(done[0].cells.size(), c.removed.size()) << "each cell once";
        EXPECT_EQ(done[0].removalType, REMOVETYPE_LINE);
        EXPECT_EQ(DataHelper::getChartboosterCount(std::string(c.booster)), 2);
        // Back to three, because several cases use the same booster and each expects two left
        // after one use.
        DataHelper::setChartboosterCount(std::string(c.booster), 3);
        platform::Director::instance().replaceScene(platform::Scene::create());
        run(0.1);
        LevelViewer::resetInstance();
    }
}

TEST_F(BoosterBarTest, TheLineSweepKeepsTheBoardClosedUntilItsRemovalHasSettled)
{
    LevelViewer& scene = enterLevel(9);
    tapButton("matchLRow");
    tapCell(kPiece);
    // Every frame from the sweep's start to the end of the turn: the board never opens while
    // the booster's cells are still to be removed or falling.
    bool openedEarly = false;
    context->runUntil(
        [&] {
            const bool removed = !boosterRemovals().empty();
            // Early means all three at once: the booster is no longer armed, the board takes
            // touches, and its removal has not been asked for.
            if (!bar().isHasBooster() && scene.session.canTouch && !removed)
                openedEarly = true;
            return removed && scene.session.canTouch;
        },
        20);
    EXPECT_FALSE(openedEarly);
    // The wait above can also end at its limit of 20 with its result unread, so this line shows
    // that the removal did take place.
    EXPECT_EQ(boosterRemovals().size(), 1u);
}
