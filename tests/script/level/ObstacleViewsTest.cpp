/*
 * Checks the obstacle views of a level: where each one is placed, how hits wear it down, and
 * whether it finds its way back to its pool. Tests write single fields into the level text with
 * setFields, enter the level, and then read the boxes of ObstacleViews, which map a cell index to
 * its view. Two tables drive the placement and hit tests. The pool tests share a board with all
 * obstacle kinds and compare two totals: the views in the boxes and the views out of the pools.
 * These must agree whenever no removal is still under way.
 */
#include "LevelSceneFixture.h"

#include "platform/core/Scene.h"
#include "script/shell/ChessLayer.h"

#include <functional>
#include <sstream>

namespace {

// Sets 1-based fields of the cell at (row0, col) of a level text; unlisted fields stay.
void setFields(LevelText& level, int row0, int col, const std::map<int, std::string>& fields)
{
    // The row is taken apart at the bars, one cell is rewritten, and everything is joined again,
    // so the other cells keep their text.
    std::vector<std::string> cells;
    std::stringstream row(level.rows[static_cast<std::size_t>(row0)]);
    for (std::string cell; std::getline(row, cell, '|');)
        cells.push_back(cell);
    std::vector<std::string> parts;
    // Columns count from 1 while the vector counts from 0, so column 4 is element 3. The row index
    // is already 0-based and is used as it is.
    std::stringstream cell(cells[static_cast<std::size_t>(col - 1)]);
    for (std::string part; std::getline(cell, part, '-');)
        parts.push_back(part);
    // A cell may be written with fewer fields than a test wants to set. With twelve fields there
    // would be no slot for RANDOM_CHANGE at 13 or SWALLOW at 14, so the missing ones are filled
    // with "0" before any write.
    parts.resize(16, "0");
    // Field numbers are 1-based: LOCK, 8, is written to element 7. A number above 16 would write
    // past the end.
    for (const auto& [field, value] : fields)
        parts[static_cast<std::size_t>(field - 1)] = value;
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? "-" : "") + parts[i];
    cells[static_cast<std::size_t>(col - 1)] = joined;
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i ? "|" : "") + cells[i];
    level.rows[static_cast<std::size_t>(row0)] = text;
}

// Level fields by number.
constexpr int KIND = 1, MAKER = 2, TRANSPORTER = 3, EXIT_HOLE = 4, CHOCOLATE = 5, GRASS = 7, LOCK = 8, ICE = 9,
              PIECE = 10, RANDOM_CHANGE = 13, SWALLOW = 14;

// Row 5, column 4: a cell in the middle of the plain board.
constexpr int kRow0 = 5, kCol = 4, kCell = kRow0 * 9 + kCol;

// Gives null for a cell without a view, so a test can also expect absence. The generic parameter
// lets one function serve boxes with different view types. The box keeps ownership; the pointer is
// good only while something still holds the view.
platform::Node* viewIn(const auto& box, int cell)
{
    auto found = box.find(cell);
    return found == box.end() ? nullptr : found->second.get();
}

// The values serve as indices into the parents array of the placement test, so both must keep the
// same order.
enum class Parent { Crop, Ornament, Board, Stencil };

// One row of the placement table: the fields to write into the test cell, 5 x 9 + 4 = 49, and what
// must be true of the view that results.
struct Placement {
    const char* name;
    std::map<int, std::string> fields;
    // Picks the box to look in, since each obstacle kind has its own.
    std::function<platform::Node*(ObstacleViews&)> view;
    Parent parent;
    int layer;
    // Offset from the cell's centre in cell heights, negative for below. With cells 55 high, -0.8
    // puts the exit hole 44 lower than the centre.
    float cellsAboveCentre;
    bool visible;
};

// The swallow has two rows because its one field makes two views, a picture and an animation,
// which have different parents and both start hidden. Ice and grass have a row for each thickness,
// as the two thicknesses come from different pools but land in the same box.
const Placement kPlacements[] = {
    {"lock", {{LOCK, "1"}}, [](ObstacleViews& v) { return viewIn(v.LockBox, kCell); }, Parent::Crop,
     CHESSLAYER_LOCK, 0, true},
    {"randomChange", {{RANDOM_CHANGE, "1"}}, [](ObstacleViews& v) { return viewIn(v.randomChangeBox, kCell); },
     Parent::Crop, CHESSLAYER_RANDOM_CHANGE, 0, true},
    {"swallowPicture", {{SWALLOW, "1"}}, [](ObstacleViews& v) { return viewIn(v.topSwallowSpriteBox, kCell); },
     Parent::Ornament, CHESSLAYER_TOP, 0, false},
    {"swallowAnimation", {{SWALLOW, "1"}}, [](ObstacleViews& v) { return viewIn(v.swallowAnimationBox, kCell); },
     Parent::Crop, CHESSLAYER_TOP, 0, false},
    {"iceOneLayer", {{ICE, "1"}}, [](ObstacleViews& v) { return viewIn(v.IceBox, kCell); }, Parent::Crop,
     CHESSLAYER_ICE, 0, true},
    {"iceTwoLayers", {{ICE, "2"}}, [](ObstacleViews& v) { return viewIn(v.IceBox, kCell); }, Parent::Crop,
     CHESSLAYER_ICE, 0, true},
    {"chocolate", {{CHOCOLATE, "1"}, {PIECE, "0"}}, [](ObstacleViews& v) { return viewIn(v.ChocolateBox, kCell); },
     Parent::Crop, CHESSLAYER_CHOCOLATE, 0, true},
    {"grassOneLayer", {{GRASS, "1"}}, [](ObstacleViews& v) { return viewIn(v.GrassBox, kCell); }, Parent::Crop,
     CHESSLAYER_GRASS, 0, true},
    {"grassTwoLayers", {{GRASS, "2"}}, [](ObstacleViews& v) { return viewIn(v.GrassBox, kCell); }, Parent::Crop,
     CHESSLAYER_GRASS, 0, true},
    {"chocolateMaker", {{MAKER, "1"}, {PIECE, "0"}},
     [](ObstacleViews& v) { return viewIn(v.ChocolateMakerBox, kCell); }, Parent::Crop, 0, 0, true},
    {"exitHole", {{EXIT_HOLE, "1"}}, [](ObstacleViews& v) { return viewIn(v.DropHoleBox, kCell); }, Parent::Board,
     CHESSLAYER_DROPHOLE, -0.8f, true},
    // Exit at row 9 (row0 8), column 4: 4 x 100 + 9.
    {"transporterEntrance", {{TRANSPORTER, "409"}}, [](ObstacleViews& v) { return viewIn(v.TransporterBox, kCell); },
     Parent::Board, CHESSLAYER_TRANSPORTER, -0.95f, true},
    {"transporterExit", {{TRANSPORTER, "2"}}, [](ObstacleViews& v) { return viewIn(v.TransportReceiverBox, kCell); },
     Parent::Board, CHESSLAYER_TRANSPORTRECEIVER, 0.95f, true},
    {"gapHole", {{KIND, "1"}, {PIECE, "0"}}, [](ObstacleViews& v) { return viewIn(v.HoleBox, kCell); },
     Parent::Stencil, 0, 0, true},
};

// Total of the views that the boxes hold. A swallow cell adds two, one from each of its boxes.
int boxedViews(const ObstacleViews& v)
{
    return static_cast<int>(v.LockBox.size() + v.randomChangeBox.size() + v.IceBox.size() + v.ChocolateBox.size()
                            + v.ChocolateMakerBox.size() + v.GrassBox.size() + v.DropHoleBox.size()
                            + v.TransporterBox.size() + v.TransportReceiverBox.size() + v.HoleBox.size()
                            + v.topSwallowSpriteBox.size() + v.swallowAnimationBox.size());
}

// Views out of their pools, over every pool.
int viewsOut(const ObstacleViews& v)
{
    // Made minus free is what a pool has handed out and not got back. A view erased from its box
    // but never returned is still counted here, so this total then exceeds that of boxedViews.
    int out = 0;
    const auto add = [&out](const auto& pool) { out += pool->madeCount() - pool->freeCount(); };
    add(v.LockPool);
    add(v.RandomChangePool);
    add(v.SwallowSpritePool);
    add(v.SwallowAnimationPool);
    // Ice and grass each draw on two pools for one box, which is why there are more pools here
    // than boxes above.
    add(v.IcePool);
    add(v.Ice2LayerPool);
    add(v.ChocolatePool);
    add(v.GrassPool);
    add(v.Grass2LayerPool);
    add(v.ChocolateMakerPool);
    add(v.DropHolePool);
    add(v.HolePool);
    add(v.TransporterPool);
    add(v.TransportReceiverPool);
    return out;
}

} // namespace

// Joins the scene fixture with a table row, so every row enters a fresh level of its own.
class ObstaclePlacement : public LevelSceneTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ObstaclePlacement, EachCellFieldPlacesItsViewOnItsLayer)
{
    const Placement& placement = GetParam();
    setFields(levels[1], kRow0, kCol, placement.fields);
    // The entrance's value 409 names column 4, row 9, so that cell, row0 8, is made the exit. The
    // exit case itself carries "2" and needs no second cell. The contains test comes first because
    // at would throw for rows without the field.
    if (placement.fields.contains(TRANSPORTER) && placement.fields.at(TRANSPORTER) != "2")
        setFields(levels[1], 8, kCol, {{TRANSPORTER, "2"}});
    LevelViewer& scene = enterLevel();
    ObstacleViews& views = *scene.obstacleViews;
    platform::Node* view = placement.view(views);
    // Everything below dereferences the view, so a missing one has to end the test here.
    ASSERT_NE(view, nullptr);
    // Listed in the order of the Parent enum. Gap holes hang under the stencil of the clipping
    // node, not under the node itself, so the stencil has to be fetched through a cast.
    platform::Node* parents[] = {scene.backdrop->crop.get(), scene.backdrop->ornamentBatch.get(), &scene,
                                 static_cast<platform::ClippingNode&>(*scene.backdrop->crop).getStencil().get()};
    EXPECT_EQ(view->getParent(), parents[static_cast<int>(placement.parent)]);
    EXPECT_EQ(view->getLocalZOrder(), placement.layer);
    EXPECT_EQ(view->isVisible(), placement.visible);
    EXPECT_FLOAT_EQ(view->getPositionX(), static_cast<float>(GridUtil::getPosX(kCell)));
    // The wanted height is the cell's centre plus the offset in cells: for the transporter
    // entrance, 0.95 x 55 = 52.25 below it. The small tolerance allows for float rounding.
    EXPECT_NEAR(view->getPositionY(),
                GridUtil::getPosY(kCell) + placement.cellsAboveCentre * GridModel::instance().GridHeight, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, ObstaclePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

using ObstacleViewsScene = LevelSceneTest;

TEST_F(ObstacleViewsScene, APlainBoardHasOnlyTheHolesOfItsSpawnRow)
{
    LevelViewer& scene = enterLevel();
    // Nine in the boxes and nine out of the pools: the spawn row's gaps, cells 1 to 9, and no
    // other obstacle.
    EXPECT_EQ(boxedViews(*scene.obstacleViews), 9);
    EXPECT_EQ(viewsOut(*scene.obstacleViews), 9);
    for (int col = 1; col <= 9; ++col)
        EXPECT_TRUE(scene.obstacleViews->HoleBox.contains(col)) << col;
}

// One hit after another on one cell: what is left of the target and of the cell's view.
struct LayerHits {
    const char* name;
    std::map<int, std::string> fields;
    // The id wanted by the level's target. It need not belong to the obstacle being hit, which
    // lets a case check that a foreign target stays untouched.
    int targetId;
    std::function<void(LevelPlay&)> hit;
    std::function<platform::Node*(ObstacleViews&)> view;
    // The test makes as many hits as this list is long, and the animation list is read with the
    // same index, so both need the same length.
    std::vector<int> leftAfterHit;          // target units still wanted after each hit
    std::vector<const char*> animationAfterHit;  // the cell's view after each hit; "" for none
};

// Counts start at 5. Each ice layer counts: two layers give 4, then 3, and a third hit on the bare
// cell leaves 3. Grass counts only when its last layer goes, so the first hit on two layers leaves
// 5 and the second gives 4. The last row removes a lock while the target asks for 6102, so the
// count stays at 5.
const LayerHits kLayerHits[] = {
    {"iceTwoLayers", {{ICE, "2"}}, 6102, [](LevelPlay& p) { p.cells().removeIce(kCell); },
     [](ObstacleViews& v) { return viewIn(v.IceBox, kCell); }, {4, 3, 3}, {"6102", "", ""}},
    {"iceOneLayer", {{ICE, "1"}}, 6102, [](LevelPlay& p) { p.cells().removeIce(kCell); },
     [](ObstacleViews& v) { return viewIn(v.IceBox, kCell); }, {4, 4}, {"", ""}},
    {"grassTwoLayers", {{GRASS, "2"}}, 6103, [](LevelPlay& p) { p.cells().removeGrass(kCell); },
     [](ObstacleViews& v) { return viewIn(v.GrassBox, kCell); }, {5, 4}, {"6103", ""}},
    {"grassOneLayer", {{GRASS, "1"}}, 6103, [](LevelPlay& p) { p.cells().removeGrass(kCell); },
     [](ObstacleViews& v) { return viewIn(v.GrassBox, kCell); }, {4}, {""}},
    {"chocolate", {{CHOCOLATE, "1"}, {PIECE, "0"}}, 6105, [](LevelPlay& p) { p.cells().removeChocolate(kCell); },
     [](ObstacleViews& v) { return viewIn(v.ChocolateBox, kCell); }, {4}, {""}},
    {"lock", {{LOCK, "1"}}, 6104, [](LevelPlay& p) { p.cells().removeLock(kCell); },
     [](ObstacleViews& v) { return viewIn(v.LockBox, kCell); }, {4}, {""}},
    {"lockWithoutItsTarget", {{LOCK, "1"}}, 6102, [](LevelPlay& p) { p.cells().removeLock(kCell); },
     [](ObstacleViews& v) { return viewIn(v.LockBox, kCell); }, {5}, {""}},
};

// Runs the same hit loop for each row of the table, with a newly entered level each time.
class ObstacleLayers : public LevelSceneTest, public ::testing::WithParamInterface<LayerHits> {};

TEST_P(ObstacleLayers, EachHitTakesOneLayerAndCountsItsTargetOnce)
{
    const LayerHits& hits = GetParam();
    setFields(levels[1], kRow0, kCol, hits.fields);
    // The target asks for five of the row's id, more than the hits can take, so the count never
    // reaches zero and the level is not won midway.
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[10.4,20.5,31],"drop1":{"id":)"
                       + std::to_string(hits.targetId) + R"(,"count":5}})";
    LevelViewer& scene = enterLevel();
    ObstacleViews& views = *scene.obstacleViews;
    for (std::size_t i = 0; i < hits.leftAfterHit.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        hits.hit(*scene.play_);
        // The count is kept by the tasks and shown by the head panel's slot; both are checked
        // after every hit so that they cannot drift apart.
        EXPECT_EQ(scene.tasks->targetCount(hits.targetId), hits.leftAfterHit[i]);
        EXPECT_EQ(scene.features.hud.slots().at(hits.targetId)->count, hits.leftAfterHit[i]);
        platform::Node* view = hits.view(views);
        const std::string wanted = hits.animationAfterHit[i];
        if (wanted.empty()) {
            // The view must be gone from its box right after the hit, before any frame has run.
            EXPECT_EQ(view, nullptr);
        } else {
            ASSERT_NE(view, nullptr);
            // The animation name tells which thickness now stands in the cell: after the first hit
            // on double ice the view is the "6102" one.
            EXPECT_EQ(static_cast<ObstacleView*>(view)->kind().animation, wanted);
            EXPECT_EQ(view->getParent(), scene.backdrop->crop.get());
        }
    }
    // Gives the removed views time to finish on screen and return to their pools; the totals are
    // compared only after that.
    run(1);
    EXPECT_EQ(viewsOut(views), boxedViews(views)) << "a view left the board without going back to its pool";
}

INSTANTIATE_TEST_SUITE_P(Table, ObstacleLayers, ::testing::ValuesIn(kLayerHits),
                         [](const auto& info) { return std::string(info.param.name); });

// A board with one cell of every obstacle kind, and gaps in a whole row and more.
class ObstaclePools : public LevelSceneTest {
protected:
    // The base set-up runs first, since setFields needs the level's rows to exist. The edits must
    // be in place before a test calls enterLevel, which reads them.
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        LevelText& level = levels[1];
        setFields(level, 2, 1, {{LOCK, "1"}});
        setFields(level, 2, 2, {{RANDOM_CHANGE, "1"}});
        setFields(level, 2, 3, {{SWALLOW, "1"}});
        setFields(level, 2, 4, {{ICE, "2"}});
        setFields(level, 2, 5, {{GRASS, "2"}});
        setFields(level, 2, 6, {{CHOCOLATE, "1"}, {PIECE, "0"}});
        setFields(level, 2, 7, {{MAKER, "1"}, {PIECE, "0"}});
        setFields(level, 9, 1, {{EXIT_HOLE, "1"}});
        // 109 is column 1, row 9, which is the cell at row0 8 that the next line turns into the
        // exit.
        setFields(level, 3, 1, {{TRANSPORTER, "109"}});
        setFields(level, 8, 1, {{TRANSPORTER, "2"}});
        // Twenty gaps: the spawn row, row 5 whole and two more.
        for (int col = 1; col <= 9; ++col)
            setFields(level, 5, col, {{KIND, "1"}, {PIECE, "0"}});
        setFields(level, 6, 9, {{KIND, "1"}, {PIECE, "0"}});
        setFields(level, 7, 9, {{KIND, "1"}, {PIECE, "0"}});
    }

    // 9 in the spawn row, 9 in row 5 and 2 single ones in column 9.
    static constexpr int kGaps = 20;
    // 31 in all: eleven obstacle views and twenty gaps. The 2 is the swallow with its picture and
    // its animation. A change to the cells set above has to be repeated in this sum.
    static constexpr int kViewsOnBoard = 1 + 1 + 2 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + kGaps;
};

TEST_F(ObstaclePools, EveryViewIsOutOnceWhileOnTheBoard)
{
    LevelViewer& scene = enterLevel();
    EXPECT_EQ(boxedViews(*scene.obstacleViews), kViewsOnBoard);
    EXPECT_EQ(viewsOut(*scene.obstacleViews), kViewsOnBoard);
}

TEST_F(ObstaclePools, EveryViewReturnsOnceWhenTheSceneIsReplaced)
{
    LevelViewer& scene = enterLevel();
    platform::Director::instance().replaceScene(platform::Scene::create());
    // The old scene leaves during this run. The static instance still holds it, so its boxes and
    // pools can be read afterwards.
    run(0.1);
    EXPECT_EQ(boxedViews(*scene.obstacleViews), 0);
    EXPECT_EQ(viewsOut(*scene.obstacleViews), 0);
}

TEST_F(ObstaclePools, ARestartTakesTheSameViewsBackAndOut)
{
    LevelViewer& scene = enterLevel();
    // Taken before the restart: an unchanged number afterwards shows that the holes were reused
    // and none was made anew.
    const int made = scene.obstacleViews->HolePool->madeCount();
    LevelViewer::play();
    ASSERT_TRUE(runUntilPlayable());
    EXPECT_EQ(viewsOut(*scene.obstacleViews), kViewsOnBoard);
    EXPECT_EQ(scene.obstacleViews->HolePool->madeCount(), made);
}

TEST_F(ObstaclePools, MoreGapsThanColumnsGrowTheHolePoolByTwo)
{
    LevelViewer& scene = enterLevel();
    // Nine made up front, then two at a time for the eleven more.
    EXPECT_EQ(scene.obstacleViews->HolePool->madeCount(), 9 + 2 * 6);
    // Eleven more holes at two a time take six steps, which makes 21; twenty are in use and one is
    // left over.
    EXPECT_EQ(scene.obstacleViews->HolePool->freeCount(), 1);
}

TEST_F(ObstaclePools, EveryGapIsAHoleOfOneCellInTheClipping)
{
    LevelViewer& scene = enterLevel();
    const GridModel& model = GridModel::instance();
    const platform::NodePtr& stencil = static_cast<platform::ClippingNode&>(*scene.backdrop->crop).getStencil();
    // The stencil holds the gap holes and nothing else, so its child count must equal the number
    // of gaps.
    EXPECT_EQ(stencil->getChildren().size(), static_cast<std::size_t>(kGaps));
    for (const auto& [index, hole] : scene.obstacleViews->HoleBox) {
        EXPECT_TRUE(scene.leveldata().at(index)->isEmpty) << index;
        const platform::Rect box = hole->getBoundingBox();
        EXPECT_NEAR(box.size.width, model.GridWidth, 1e-3);
        EXPECT_NEAR(box.size.height, model.GridHeight, 1e-3);
        EXPECT_NEAR(box.getMidX(), GridUtil::getPosX(index), 1e-3);
        EXPECT_NEAR(box.getMidY(), GridUtil::getPosY(index), 1e-3);
    }
}

TEST_F(ObstaclePools, AStretchedHoleComesBackAtOneCell)
{
    LevelViewer& scene = enterLevel();
    // Leaves every hole 4 times as wide and 3 times as high, so a hole that kept its scale in the
    // pool would come out visibly wrong.
    for (auto& [index, hole] : scene.obstacleViews->HoleBox)
        hole->setScale(hole->getScaleX() * 4, hole->getScaleY() * 3);
    // A copy under another number gives the same gaps, so the second load takes just as many holes
    // out of the pool as the first gave back.
    levels[2] = levels[1];
    scene.session.level = 2;
    LevelViewer::play();
    ASSERT_TRUE(runUntilPlayable());
    for (const auto& [index, hole] : scene.obstacleViews->HoleBox)
        EXPECT_NEAR(hole->getBoundingBox().size.width, GridModel::instance().GridWidth, 1e-3) << index;
}

TEST_F(ObstaclePools, ASpreadingChocolateGrowsInAndTheNextLoadDoesNot)
{
    LevelViewer& scene = enterLevel();
    // Cell 33, directly below the level's own chocolate at cell 24.
    const int cell = 3 * 9 + 6;
    scene.obstacleViews->placeGrowingChocolate(cell);
    // A shared copy keeps the view alive even after it has left the box.
    std::shared_ptr<BoardView<ObstacleView>> grown = scene.obstacleViews->ChocolateBox.at(cell);
    // Short enough to catch the view while it is still growing; the full second below lets it
    // reach its fitted scale.
    run(0.05);
    EXPECT_LT(grown->sprite()->getScaleX(), grown->fittedScale());
    run(1);
    EXPECT_FLOAT_EQ(grown->sprite()->getScaleX(), grown->fittedScale());
    // Both chocolates back in the pool; the next load takes the last returned first.
    LevelViewer::play();
    // Same short time as in the growing check above. If the reused view still carried its growth,
    // its scale would be below the fitted one at this moment.
    run(0.05);
    std::shared_ptr<BoardView<ObstacleView>> placed = scene.obstacleViews->ChocolateBox.at(2 * 9 + 6);
    EXPECT_FLOAT_EQ(placed->sprite()->getScaleX(), placed->fittedScale());
}

class ObstaclePoolsWithoutArt : public ObstaclePools {
protected:
    // An empty set-up leaves out the art that the swallow's animation needs, which is what makes
    // it unable to run.
    GameTestContext::Setup assets() const override { return {}; }
};

TEST_F(ObstaclePoolsWithoutArt, ASwallowAnimationThatCannotRunStillHandsBackOnALaterFrame)
{
    LevelViewer& scene = enterLevel();
    const int swallow = 2 * 9 + 3;
    int ended = 0;
    // The call reports 0 for its length, yet the callback must not run inside it: the next line
    // checks that before any frame has passed. Callers can thus rely on the callback coming later,
    // with or without art.
    EXPECT_EQ(scene.obstacleViews->runSwallowAnimation(swallow, [&ended] { ++ended; }), 0);
    EXPECT_EQ(ended, 0);
    run(0.1);
    EXPECT_EQ(ended, 1);
    // No stage at all hides the picture, while the view itself stays in its box.
    scene.obstacleViews->setSwallowStage(swallow, std::nullopt);
    EXPECT_FALSE(scene.obstacleViews->topSwallowSpriteBox.at(swallow)->isVisible());
}

TEST_F(ObstaclePools, ALevelReloadedOffScreenStillReturnsEveryView)
{
    // Builds the level without handing the scene to the director, so no frame runs between the
    // loads.
    LevelViewer::sceneForLevel(1);
    LevelViewer& scene = *LevelViewer::instance();
    ASSERT_FALSE(scene.isRunning());
    // Two loads in a row: each has to return the views of the one before by itself, as no scene
    // change does it here. Views kept back would raise the pool total above 31.
    LevelViewer::play();
    LevelViewer::play();
    EXPECT_EQ(boxedViews(*scene.obstacleViews), kViewsOnBoard);
    EXPECT_EQ(viewsOut(*scene.obstacleViews), kViewsOnBoard);
}
