#include "MapSceneFixture.h"

#include "engine/ui/ActionOperator.h"

namespace {

class LevelButtonTest : public MapSceneTest {
protected:
    // Runs until the level's start dialog shows, or the time is up.
    bool levelStarted(double limit = 1)
    {
        return runUntil([] { return PlayDialog::isShow(); }, limit);
    }
};

// Each button shows the stored state of its level: locked, opened, or won with its best stars.
TEST_F(LevelButtonTest, ButtonsShowTheStoredStarsAndLocks)
{
    const struct {
        int level, stars;
        bool locked;
        int starsShown;
    } cases[] = {{1, 3, false, 3}, {2, 1, false, 1}, {3, 2, false, 2}, {4, 0, false, 0}, {5, -1, true, 0}};
    for (const auto& c : cases)
        DataHelper::setLevelStar(c.level, c.stars);
    enterMap();
    for (const auto& c : cases) {
        const LevelButton& button = *map().holder(c.level)->button;
        EXPECT_EQ(button.isLocked(), c.locked) << c.level;
        EXPECT_EQ(button.isEnable(), !c.locked) << c.level;
        EXPECT_EQ(button.levelLabel()->isVisible(), !c.locked) << c.level;
        int shown = 0;
        for (int i = 1; i <= 3; ++i)
            shown += button.isStarShown(i) ? 1 : 0;
        EXPECT_EQ(shown, c.starsShown) << c.level;
    }
    EXPECT_EQ(map().hightlightlevel, 4);
    EXPECT_EQ(LevelButton::getButtonSelfIconLevel(), 4);
}

// A tap on an opened level opens its start dialog; a tap on a locked one and a drag of the map that began
// on a button start nothing.
TEST_F(LevelButtonTest, TapOpensAnOpenedLevelsStartDialogAndDragsAndLocksDoNot)
{
    openLevels(3);
    enterMap();
    tap(buttonPoint(4));
    EXPECT_FALSE(levelStarted());
    // The map follows the finger, so the drag ends where the button is by then.
    const platform::Vec2 start = buttonPoint(2);
    drag(start, start - platform::Vec2{0, static_cast<float>(Map::screenHeight() / 5)});
    EXPECT_LT(buttonPoint(2).y, start.y - Map::screenHeight() / 6);
    EXPECT_FALSE(levelStarted());
    tap(buttonPoint(2));
    ASSERT_TRUE(levelStarted());
    EXPECT_EQ(MapScene::instance()->level, 2);
    EXPECT_EQ(PlayDialog::instance()->level(), 2);
}

// The one highlight and the player's picture go to the button lit last.
TEST_F(LevelButtonTest, HighlightMovesBetweenButtons)
{
    openLevels(6);
    enterMap();
    LevelButton& first = *map().holder(6)->button;
    LevelButton& second = *map().holder(2)->button;
    const auto carriesHighlight = [](const LevelButton& button) {
        for (const platform::NodePtr& child : button.node()->getChildren()) {
            if (child->getLocalZOrder() == LevelButton::HIGHLIGHT_ZORDER && dynamic_cast<platform::AnimationSprite*>(child.get()))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(carriesHighlight(first));
    second.hightLight();
    EXPECT_TRUE(carriesHighlight(second));
    EXPECT_FALSE(carriesHighlight(first));
    EXPECT_EQ(LevelButton::getButtonSelfIconLevel(), 2);
    EXPECT_EQ(LevelButton::getSelfIcon()->getParent(), &map());
}

// The won level's stars pop one after the other; the pop takes the sequence's time plus the
// gaps between the starts.
TEST_F(LevelButtonTest, StarPopsStartOneAfterTheOther)
{
    openLevels(4);
    enterMap();
    LevelButton& button = *map().holder(1)->button;
    const double runTime = ActionOperator::instance().getActionRunTimeByName(LevelButton::STAR_ACTION);
    EXPECT_NEAR(button.scaleStar(3), runTime + 0.1, 1e-9);
    EXPECT_NEAR(button.scaleStar(1), runTime, 1e-9);
    EXPECT_EQ(button.scaleStar(0), 0);
}

}  // namespace
