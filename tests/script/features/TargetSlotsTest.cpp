#include "LevelScreenFixture.h"

#include "script/features/DropItem.h"
#include "script/features/TargetDialog.h"

class DropItemTest : public LevelScreenTest {
protected:
    void SetUp() override
    {
        LevelScreenTest::SetUp();
        slot = DropItem::create("DropItemIcon1", "DropItemLabel1", "DropItemFullIcon1");
        slot->setItem(1003, 3);
        slot->updateLabel(false, false);
    }

    std::string shown() const { return slot->label().getString().value_or(""); }

    std::unique_ptr<DropItem> slot;
};

// The slot takes the layout icon's place and shows the target piece's own picture.
TEST_F(DropItemTest, TheSlotShowsThePiecePictureInTheIconsPlace)
{
    const platform::Node& icon = *ObjectCreator::instance().getObjectByName("DropItemIcon1");
    EXPECT_FALSE(icon.isVisible());
    EXPECT_EQ(slot->picture().getParent(), icon.getParent());
    EXPECT_EQ(slot->picture().getAnimationName(), "1003");
    EXPECT_EQ(slot->picture().getPosition(), (platform::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(slot->picture().getContentSize().width * slot->picture().getScaleX(),
                    icon.getContentSize().width * icon.getScaleX());
    EXPECT_EQ(shown(), "3");
    EXPECT_FALSE(slot->fullIcon().isVisible());
}

// Three pieces of the last three removed at once: the count is 0 at once, the label counts down
// as the copies land, and the tick shows from the first landing on.
TEST_F(DropItemTest, TheLabelCountsTheLandingsAndTheTickShowsOnceNothingIsLeft)
{
    slot->count = 0;
    slot->updateLabel(true, true);
    EXPECT_TRUE(slot->fullIcon().isVisible());
    EXPECT_FALSE(slot->label().isVisible());
    EXPECT_EQ(shown(), "2");
    slot->updateLabel(true, true);
    slot->updateLabel(true, true);
    slot->updateLabel(true, true);  // a late copy never shows a number below 0
    EXPECT_EQ(shown(), "0");
}

TEST_F(DropItemTest, ASpreadingTargetTakesAMetTargetBackToUnmet)
{
    slot->count = 0;
    slot->totalCount = 0;
    slot->updateLabel(false, false);
    ASSERT_TRUE(slot->fullIcon().isVisible());
    ++slot->count;
    ++slot->totalCount;
    slot->updateLabel(true, false);
    EXPECT_FALSE(slot->fullIcon().isVisible());
    EXPECT_TRUE(slot->label().isVisible());
    EXPECT_EQ(shown(), "1");
}

TEST_F(DropItemTest, TheTypeMarksItemsThatLeaveThroughAnExitHole)
{
    slot->setType("drop");
    EXPECT_TRUE(slot->isDrop);
    slot->setType("");
    EXPECT_FALSE(slot->isDrop);
}

class TargetDialogTest : public LevelScreenTest {};

// Two targets fill the first two places; the others hide; nothing is re-centred.
TEST_F(TargetDialogTest, APanelOfTwoTargetsShowsTheFirstTwoPlacesOnly)
{
    std::unique_ptr<TargetDialog> panel = TargetDialog::create();
    const platform::Vec2 second = ObjectCreator::instance().getObjectByName("enterTarget_2")->getPosition();
    panel->resetTarget(nlohmann::json::parse(R"({"drop1":{"id":1002,"count":12},"drop2":{"id":6102,"count":30}})"));
    EXPECT_TRUE(panel->picture(1).isVisible());
    EXPECT_EQ(panel->picture(1).getAnimationName(), "1002");
    EXPECT_EQ(panel->label(1).getString().value_or(""), "12");
    EXPECT_EQ(panel->picture(2).getAnimationName(), "6102");
    EXPECT_EQ(panel->picture(2).getPosition(), second);
    EXPECT_EQ(panel->label(2).getString().value_or(""), "30");
    for (int i : {3, 4}) {
        EXPECT_FALSE(panel->picture(i).isVisible()) << i;
        EXPECT_FALSE(panel->label(i).isVisible()) << i;
    }
    // The next level's four targets bring the hidden places back.
    panel->resetTarget(nlohmann::json::parse(R"({"drop1":{"id":1001,"count":1},"drop2":{"id":1002,"count":2},
        "drop3":{"id":1003,"count":3},"drop4":{"id":1004,"count":4}})"));
    EXPECT_TRUE(panel->picture(4).isVisible());
    EXPECT_EQ(panel->label(4).getString().value_or(""), "4");
}
