/*
 * Checks how a single piece view looks and what it does when it is marked, hinted, removed or
 * changed. The tests call the view directly or go through the scene's pieces and obstacles, then
 * read back its state flags, animation name, size and child nodes. Sounds, target counts and free
 * particles show the effects outside the view. Tests that need another board change the level text
 * first and then call LevelViewer::play.
 */
#include "LevelSceneFixture.h"

#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"

class ChessView : public LevelSceneTest {
protected:
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        scene = &enterLevel();
        // The piece at cell 41 as the level starts. A test that calls LevelViewer::play again
        // looks the piece up anew in ChessBox and does not rely on this pointer.
        view = scene->pieces->ChessBox.at(41);
    }

    LevelViewer* scene = nullptr;
    std::shared_ptr<Chess> view;
};

TEST_F(ChessView, ABlockIsDrawnAtTheBarrierScaleEveryOtherPieceAtThePieceScale)
{
    view->setItem(CHESSID_MOVEBARRIER);
    EXPECT_FLOAT_EQ(view->getContentSize().width, Chess::BarrierWidth);
    view->setItem(1002);
    EXPECT_FLOAT_EQ(view->getContentSize().width, Chess::Width);
    EXPECT_FLOAT_EQ(Chess::Width, GridModel::instance().GridWidth * static_cast<float>(scene->tuning.chessScale));
    EXPECT_EQ(view->getCurAnimationName(), "1002");
}

TEST_F(ChessView, OnlyTheAlertCountShowsTheBombRing)
{
    // One above the alert value must not bring up the ring; the same view is then set to the value
    // itself, so both sides of the limit are covered.
    view->setBoom(Chess::BoomAlertValue + 1);
    EXPECT_FALSE(view->isBoomAlertShown());
    EXPECT_EQ(view->getCurAnimationName(), "boom_" + std::to_string(view->getItem()));
    view->setBoom(Chess::BoomAlertValue);
    EXPECT_TRUE(view->isBoomAlertShown());
    EXPECT_EQ(view->getBoomCount(), Chess::BoomAlertValue);
}

TEST_F(ChessView, HintingTwiceHintsOnceAndEndingRestoresTheRecordedScale)
{
    view->hint(true);
    // The second call comes while the first hint is on. It must not record a scale already altered
    // by the hint, or ending it would restore the wrong size.
    view->hint(true);
    EXPECT_TRUE(view->state() & Chess::HINT);
    run(0.3);
    view->hint(false);
    EXPECT_FALSE(view->state() & Chess::HINT);
    EXPECT_FLOAT_EQ(view->sprite().getScaleX(), view->sprite().originalX);
    EXPECT_FLOAT_EQ(view->sprite().getScaleY(), view->sprite().originalY);
}

TEST_F(ChessView, TheGingerbreadLookDropsARunningHint)
{
    view->hint(true);
    view->setGingerbread(true);
    // Compared as a whole and not bit by bit, so a HINT flag left beside GINGERBREAD fails.
    EXPECT_EQ(view->state(), Chess::GINGERBREAD);
    EXPECT_EQ(view->getCurAnimationName(), std::to_string(view->getItem()) + "-1");
}

TEST_F(ChessView, TheAreaPairMarkIsClearedAndAReusedViewStartsPlain)
{
    view->setMatchLxL(true);
    EXPECT_TRUE(view->isMatchLxL());
    view->setMatchLxL(false);
    EXPECT_FALSE(view->isMatchLxL());
    // The flag is set first so that the removal has something to clear; the view is still held
    // here, so it can be read after it has left the board.
    view->setRemoveRow(true);
    scene->pieces->topRemoveChess(41);
    EXPECT_EQ(view->state(), Chess::NONE);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1);
}

TEST_F(ChessView, ARowClearerCountsOneLineUnitUnlessExcluded)
{
    // The target with id 6106 must be in the level text before play, because the task count
    // checked below belongs to it.
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],"drop1":{"id":6106,"count":2}})";
    LevelViewer::play();
    ASSERT_TRUE(runUntilPlayable());
    std::shared_ptr<Chess> row = scene->pieces->ChessBox.at(41);
    row->setRemoveRow(true);
    // Drops the sounds made while the level started, so the count of one belongs to this removal
    // alone.
    context->sounds.clear();
    row->remove(0.25, 41, REMOVETYPE_NORMAL);
    EXPECT_EQ(scene->tasks->targetCount(6106), 1);
    EXPECT_EQ(countSound(SOUND_REMOVELINE), 1);
    std::shared_ptr<Chess> excluded = scene->pieces->ChessBox.at(42);
    excluded->setRemoveRow(true);
    // The mark and the removal type both leave this piece out, so the count stays at 1. The mark
    // is true again afterwards, so a reused view is not left out by accident.
    excluded->setBelongToTarget(false);
    excluded->remove(0.25, 42, REMOVETYPE_EXCLUDE_TARGET);
    EXPECT_EQ(scene->tasks->targetCount(6106), 1);
    EXPECT_TRUE(excluded->isBelongToTarget());
}

// What is drawn, at the window's layout scale: a special's overlay covers its cell and no more,
// and each piece sprite draws in the batch of its animation group, at the group's layer.
TEST_F(ChessView, OverlaysCoverTheirCellAndSpritesDrawInTheirGroupBatch)
{
    view->setRemoveRow(true);
    const platform::AnimationSpritePtr& overlay = view->overlay();
    ASSERT_EQ(overlay->getParent(), view.get());
    const platform::Rect drawn = overlay->getBoundingBox();
    // The overlay may be between 0.8 and 1.1 of a cell wide, which catches one drawn at the wrong
    // layout scale in either direction.
    EXPECT_LE(drawn.size.width, GridModel::instance().GridWidth * 1.1);
    EXPECT_GE(drawn.size.width, GridModel::instance().GridWidth * 0.8);

    const struct {
        const char* animation;
        int layer;
    } groups[] = {{"1001", CHESSLAYER_BUBBLE}, {"1001-1", CHESSLAYER_GINGER}, {"boom_1001", CHESSLAYER_BOOM}};
    view->setItem(1001);
    // The looks are put on the same view one after another, so the order of the groups matters:
    // the bomb look must replace the gingerbread one, and the sprite must change batch each time.
    for (const auto& group : groups) {
        SCOPED_TRACE(group.animation);
        // Wrapped in std::string because comparing two C strings with == would compare their
        // addresses.
        if (std::string(group.animation) == "1001-1")
            view->setGingerbread(true);
        else if (std::string(group.animation) == "boom_1001")
            view->setBoom(3);
        ASSERT_EQ(view->getCurAnimationName(), group.animation);
        const std::optional<Helper::ChessBatch> batch = Helper::chessBatch(group.animation);
        ASSERT_TRUE(batch && batch->batch);
        EXPECT_EQ(view->sprite().getParent(), batch->batch.get());
        EXPECT_EQ(batch->batch->getParent(), scene->backdrop->crop.get());
        EXPECT_EQ(batch->batch->getLocalZOrder(), group.layer);
    }
}

namespace {

// The text a view shows in an outlined label among its children; empty when it shows none.
std::string shownNumber(const platform::Node& view)
{
    for (const platform::NodePtr& child : view.getChildren()) {
        auto label = std::dynamic_pointer_cast<StrokeTTFFont>(child);
        if (label && label->isVisible() && label->getString())
            return *label->getString();
    }
    return "";
}

// The visible picture among a view's children drawn from the frame, if any.
platform::Sprite* shownFrame(const platform::Node& view, const std::string& frame)
{
    // An unknown frame name can give null, so wanted is tested below; otherwise a sprite without a
    // frame would match it. The returned pointer is not owning and is good only while the view
    // keeps that child.
    const platform::SpriteFramePtr wanted = platform::SpriteFrameCache::instance().getSpriteFrameByName(frame);
    for (const platform::NodePtr& child : view.getChildren()) {
        auto sprite = std::dynamic_pointer_cast<platform::Sprite>(child);
        if (sprite && sprite->isVisible() && wanted && sprite->getSpriteFrame() == wanted)
            return sprite.get();
    }
    return nullptr;
}

} // namespace

TEST_F(ChessView, ABombShowsItsCountdownAtAWholeCellAndItsTintedRingAtTheAlertCount)
{
    const float cell = static_cast<float>(GridModel::instance().GridWidth);
    view->setBoom(Chess::BoomAlertValue + 2);
    EXPECT_EQ(shownNumber(*view), std::to_string(Chess::BoomAlertValue + 2));
    EXPECT_EQ(shownFrame(*view, "boom_alert.png"), nullptr);
    EXPECT_FLOAT_EQ(view->getContentSize().width, cell);
    EXPECT_NEAR(view->sprite().getBoundingBox().size.width, cell, 0.5f);

    view->setBoom(Chess::BoomAlertValue);
    EXPECT_EQ(shownNumber(*view), std::to_string(Chess::BoomAlertValue));
    platform::Sprite* ring = shownFrame(*view, "boom_alert.png");
    ASSERT_NE(ring, nullptr);
    const BubbleColor colour = *bubbleColor(view->getItem());
    EXPECT_EQ(ring->getColor(), (platform::Color3B{colour.r, colour.g, colour.b}));
    run(0.5);
    // The expected width is 1.2 * 1.15 = 1.38 cells, give or take 0.15, which leaves room for
    // where the ring's animation stands after the run.
    EXPECT_NEAR(ring->getBoundingBox().size.width, 1.2f * cell * 1.15f, 0.15f * cell);

    view->removeBoomFont();
    EXPECT_EQ(shownNumber(*view), "");
    EXPECT_EQ(shownFrame(*view, "boom_alert.png"), nullptr);
}

TEST_F(ChessView, ABombOfTheLevelFileShowsItsCountdownFromTheStart)
{
    // Row 4, column 5 is cell 4 * 9 + 5 = 41, the one looked up below; the 4 in the token is the
    // countdown that must be shown.
    levels[1] = boardLevel(withCell(plainRows(), 4, 5, "c4"));
    LevelViewer::play();
    ASSERT_TRUE(runUntilPlayable());
    EXPECT_EQ(shownNumber(*scene->pieces->ChessBox.at(41)), "4");
}

TEST_F(ChessView, RemovingAMovableBlockPlaysItsParticles)
{
    ChessParticle::Pool& blocks = *scene->effects->particle->getParticlePoolByName(ChessParticle::REMOVE_MOVE_BARRIER_NAME);
    const int free = blocks.freeCount();
    // The piece becomes a block before it is removed, so the removal has to draw on the block
    // pool, which then has one free entry less.
    view->setItem(CHESSID_MOVEBARRIER);
    scene->pieces->removeChessView(41, 0.25, std::nullopt);
    EXPECT_EQ(blocks.freeCount(), free - 1);
}

// Cell 41 holds colour c (1003) on the plain board, which the tuning changes into 1004.
// A random change fades the piece out and in again with its particles and marker, and keeps the
// special look and the bomb label that the board still holds.
TEST_F(ChessView, ARandomChangeFadesAndKeepsTheSpecialTheBoardHolds)
{
    struct Case {
        const char* name;
        const char* token;
        int look;  // view flag kept, 0 for none
        bool bomb;
    };
    const Case cases[] = {
        {"plain", "cr", 0, false},
        {"rowSpecial", "c-r", Chess::REMOVEROW, false},
        {"areaSpecial", "c+r", Chess::REMOVEMATRIX, false},
        {"bomb", "c4r", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels[1] = boardLevel(withCell(plainRows(), 4, 5, c.token));
        LevelViewer::play();
        ASSERT_TRUE(runUntilPlayable());
        std::shared_ptr<Chess> changing = scene->pieces->ChessBox.at(41);
        ChessParticle::Pool& sparks = *scene->effects->particle->getParticlePoolByName(ChessParticle::RANDOM_CHANGE_PATICLE_NAME);
        const int free = sparks.freeCount();
        context->sounds.clear();
        scene->play_->obstacles().randomChangeChess();
        // The board holds the new colour at once, while the view follows by fading. The runs below
        // look at it after 0.25, 0.75 and 1.35 in total: partly faded, particles taken from the
        // pool, and fully visible as 1004.
        EXPECT_EQ(scene->leveldata().at(41)->bubble, 1004);
        EXPECT_EQ(countSound(SOUND_RANDOM_CHANGE_CHESS), 1);
        run(0.25);
        EXPECT_LT(changing->sprite().getOpacity(), 255);
        run(0.5);
        EXPECT_EQ(sparks.freeCount(), free - 1);
        run(0.6);
        EXPECT_EQ(changing->sprite().getOpacity(), 255);
        EXPECT_EQ(changing->getItem(), 1004);
        // Zero stands for no special look; testing state against zero would fail for the plain
        // piece and the bomb.
        if (c.look) {
            EXPECT_TRUE(changing->state() & c.look);
            EXPECT_EQ(changing->overlay()->getParent(), changing.get());
        }
        // The bomb's animation name must follow the new colour while its countdown stays at 4.
        if (c.bomb) {
            EXPECT_EQ(changing->getCurAnimationName(), "boom_1004");
            EXPECT_EQ(shownNumber(*changing), "4");
        } else {
            EXPECT_EQ(changing->getCurAnimationName(), "1004");
        }
    }
}
