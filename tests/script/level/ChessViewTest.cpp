#include "LevelSceneFixture.h"

#include "platform/render/SpriteBatchNode.h"

class ChessView : public LevelSceneTest {
protected:
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        scene = &enterLevel();
        view = scene->ChessBox.at(41);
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
    EXPECT_EQ(view->state(), Chess::GINGERBREAD);
    EXPECT_EQ(view->getCurAnimationName(), std::to_string(view->getItem()) + "-1");
}

TEST_F(ChessView, TheAreaPairMarkIsClearedAndAReusedViewStartsPlain)
{
    view->setMatchLxL(true);
    EXPECT_TRUE(view->isMatchLxL());
    view->setMatchLxL(false);
    EXPECT_FALSE(view->isMatchLxL());
    view->setRemoveRow(true);
    scene->topRemoveChess(41);
    EXPECT_EQ(view->state(), Chess::NONE);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1);
}

TEST_F(ChessView, ARowClearerCountsOneLineUnitUnlessExcluded)
{
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],"drop1":{"id":6106,"count":2}})";
    LevelViewer::play();
    ASSERT_TRUE(runUntilPlayable());
    std::shared_ptr<Chess> row = scene->ChessBox.at(41);
    row->setRemoveRow(true);
    context->sounds.clear();
    row->remove(0.25, 41, REMOVETYPE_NORMAL);
    EXPECT_EQ(scene->targetCount(6106), 1);
    EXPECT_EQ(countSound(SOUND_REMOVELINE), 1);
    std::shared_ptr<Chess> excluded = scene->ChessBox.at(42);
    excluded->setRemoveRow(true);
    excluded->setBelongToTarget(false);
    excluded->remove(0.25, 42, REMOVETYPE_EXCLUDE_TARGET);
    EXPECT_EQ(scene->targetCount(6106), 1);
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
    EXPECT_LE(drawn.size.width, GridModel::instance().GridWidth * 1.1);
    EXPECT_GE(drawn.size.width, GridModel::instance().GridWidth * 0.8);

    const struct {
        const char* animation;
        int layer;
    } groups[] = {{"1001", CHESSLAYER_BUBBLE}, {"1001-1", CHESSLAYER_GINGER}, {"boom_1001", CHESSLAYER_BOOM}};
    view->setItem(1001);
    for (const auto& group : groups) {
        SCOPED_TRACE(group.animation);
        if (std::string(group.animation) == "1001-1")
            view->setGingerbread(true);
        else if (std::string(group.animation) == "boom_1001")
            view->setBoom(3);
        ASSERT_EQ(view->getCurAnimationName(), group.animation);
        const std::optional<Helper::ChessBatch> batch = Helper::chessBatch(group.animation);
        ASSERT_TRUE(batch && batch->batch);
        EXPECT_EQ(view->sprite().getParent(), batch->batch.get());
        EXPECT_EQ(batch->batch->getParent(), scene->crop.get());
        EXPECT_EQ(batch->batch->getLocalZOrder(), group.layer);
    }
}
