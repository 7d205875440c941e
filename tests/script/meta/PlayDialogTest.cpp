/*
 * Plays the map's start dialog through its buttons and checks what each press does to lives,
 * booster choice, the shared mask counter and the shield. Most tests open it with openFor, which
 * enters the map and waits for the dialog to come in. The dialog is one shared instance, so the
 * level and the chosen boosters outlive a hide within a test. The amounts given to run matter:
 * they decide whether a flight, a show or a hide has ended when the checks are made.
 */
#include "tests/script/meta/MetaFixture.h"

#include "engine/EventCenter.h"
#include "script/board/LevelTarget.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/UseBooster.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/MapBoosterDialogHost.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/ShieldLayer.h"

namespace {

class StartDialog : public MetaTest {
protected:
    // Leaves the dialog fully shown: the wait is long enough for its show sequence to end and post
    // DialogShow. A test that wants that event must call listen first.
    PlayDialog& openFor(int level)
    {
        enterMap();
        PlayDialog& dialog = *PlayDialog::instance();
        dialog.show(level);
        run(0.5);
        return dialog;
    }

    // The names and arguments of the tutorial's events, as posted.
    void listen(const std::string& event)
    {
        // Fits only events that carry an int and then a std::string; any other argument type makes
        // any_cast throw. A press at level 3 is kept as "ClickButton 3 PlayDialogPlayButton".
        EventCenter::instance().registerListener(event, this, "test", [this, event](const EventCenter::Args& args) {
            posted.push_back(event + " " + std::to_string(std::any_cast<int>(args.at(0))) + " "
                             + std::any_cast<std::string>(args.at(1)));
        });
    }

    std::vector<std::string> posted;
};

TEST_F(StartDialog, PlayTakesALifeAtOnceThenFliesTheIconAndStartsTheLevel)
{
    listen("ClickButton");
    PlayDialog& dialog = openFor(3);
    tap(*dialog.playButton());
    EXPECT_EQ(posted, std::vector<std::string>{"ClickButton 3 PlayDialogPlayButton"});
    // Reopening the store drops what was only in memory, so 4 of the 5 lives here proves that the
    // loss was already written.
    restartStore();
    EXPECT_EQ(DataHelper::getLifeCount(), 4) << "taken and saved before the flight";
    EXPECT_TRUE(dialog.isFlyIcon());
    EXPECT_TRUE(onScreen(*dialog.flyIcon()));
    EXPECT_FALSE(dialog.playButton()->isEnable());
    EXPECT_FALSE(dialog.closeButton()->isEnable());
    EXPECT_TRUE(ShieldLayer::isUp());
    tap(*dialog.playButton());
    EXPECT_EQ(DataHelper::getLifeCount(), 4) << "a second press while flying does nothing";

    // Long enough for the icon to land. The dialog must then have undone all it took for the
    // flight: the shield, its share of the mask and the disabled buttons.
    run(1.2);
    EXPECT_FALSE(dialog.isFlyIcon());
    EXPECT_FALSE(PlayDialog::isShow()) << "gone at once, not after its hide";
    EXPECT_FALSE(ShieldLayer::isUp());
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0);
    EXPECT_TRUE(dialog.playButton()->isEnable());
    run(0.2);
    EXPECT_EQ(gameEntries, 1) << "through the loading scene into the level";
    EXPECT_EQ(enteredLevel, 3);
    EXPECT_EQ(dialog.level(), 3);
}

TEST_F(StartDialog, OnlyTheTargetsTheLevelHasShow)
{
    Helper::cacheMapResources();
    PlayDialog& dialog = openFor(2);
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("playDialogLevel", "test")), "Level 2");
    ASSERT_TRUE(dialog.data().contains("drop2"));
    // Slot n is fed by the member "drop" plus n: its id names the animation and its count fills
    // the label. Level 2 has drop1 and drop2, so slots 3 and 4 must stay empty.
    for (int slot : {1, 2}) {
        EXPECT_TRUE(onScreen(*dialog.targetAnimation(slot))) << slot;
        EXPECT_EQ(dialog.targetAnimation(slot)->getAnimationName(),
                  std::to_string(dialog.data().at("drop" + std::to_string(slot)).at("id").get<int>()));
        EXPECT_EQ(text(dialog.targetLabel(slot)),
                  std::to_string(dialog.data().at("drop" + std::to_string(slot)).at("count").get<int>()));
    }
    for (int slot : {3, 4}) {
        EXPECT_FALSE(onScreen(*dialog.targetAnimation(slot))) << slot;
        EXPECT_FALSE(dialog.targetLabel(slot)->isVisible()) << slot;
    }
    // The layout's own place for the first target gives the expected width, within half a unit.
    const platform::Size slot = Common::getSpriteSize(*layoutObject("playDialogTar_1", "test"));
    const platform::Size shown = Common::getSpriteSize(*dialog.targetAnimation(1));
    EXPECT_NEAR(shown.width, slot.width, 0.5) << "sized to its place";
}

TEST_F(StartDialog, ItRefusesOverTheShopOrTheBuyLivesDialogOrWhenOpen)
{
    enterMap();
    PlayDialog& dialog = *PlayDialog::instance();
    BuyCoinDialog::instance()->show(mapRoot);
    dialog.show(1);
    EXPECT_FALSE(dialog.isOpen());
    // No time runs between this close and the next show, which must already succeed.
    BuyCoinDialog::instance()->close(true);
    ASSERT_TRUE(BuyLifeDialog::instance()->show(mapLayout));
    dialog.show(1);
    EXPECT_FALSE(dialog.isOpen());
    BuyLifeDialog::instance()->close();
    run(0.5);
    dialog.show(4);
    // A show while open must be ignored as a whole. Were it to count the mask again, the counter
    // would be 2 and one close would leave the mask up.
    dialog.show(5);
    EXPECT_EQ(dialog.level(), 4) << "open already";
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 1);
}

TEST_F(StartDialog, TheCloseButtonGivesBackTheMaskAndTheTopPanelAndAShowRightAfterAHideStays)
{
    listen("DialogShow");
    PlayDialog& dialog = openFor(1);
    EXPECT_EQ(posted, std::vector<std::string>{"DialogShow 1 PlayDialog"}) << "once its show sequence ended";
    EXPECT_FALSE(LifeCoinPanel::instance()->node()->isVisible());
    tap(*dialog.closeButton());
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0);
    EXPECT_TRUE(LifeCoinPanel::instance()->node()->isVisible());
    // Shown again in the same moment as the close, while the hide that the tap began is still
    // under way. The run that follows goes past the end of that hide.
    dialog.show(2);
    run(1);
    EXPECT_TRUE(PlayDialog::isShow()) << "the late hide must not hide it";
    EXPECT_EQ(DataHelper::getLifeCount(), 5) << "closing takes no life";
}

TEST_F(StartDialog, ALevelWithoutATargetFileShowsNoTargets)
{
    PlayDialog& dialog = openFor(999);
    EXPECT_TRUE(dialog.isOpen());
    // The dialog still opens without targets, so every slot must have been cleared rather than
    // left as it was laid out.
    for (int slot = 1; slot <= PlayDialog::TARGET_SLOTS; ++slot)
        EXPECT_FALSE(onScreen(*dialog.targetAnimation(slot))) << slot;
}

// A target file (a content package may bring one) whose counts are not whole numbers: the level
// refuses it, and its start dialog shows them as written.
TEST_F(StartDialog, TargetCountsThatAreNotWholeNumbersShowAsWritten)
{
    enterMap();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // dialog reads it. The counts are too large for any integer type, fractional, and the lowest
    // 64-bit integer; none may be rounded, clipped or overflow on the way to its label.
    std::ofstream(context->writablePath() + LevelTarget::fileName(998))
        << R"({"starscore":[1,2,3],"drop1":{"id":1001,"count":1e300},"drop2":{"id":1002,"count":2.5},
              "drop3":{"id":1003,"count":-9223372036854775808}})";
    PlayDialog& dialog = openFor(998);
    EXPECT_EQ(text(dialog.targetLabel(1)), "1e+300");
    EXPECT_EQ(text(dialog.targetLabel(2)), "2.5");
    EXPECT_EQ(text(dialog.targetLabel(3)), "-9223372036854775808");
}

TEST_F(StartDialog, ABoosterIsLockedBelowItsLevelAndKeepsItsSelectionUntilTheCloseButton)
{
    PlayDialog& dialog = openFor(4);
    PreLevelBoosterRow& row = dialog.boosters();
    std::shared_ptr<Booster> cake = row.button("cake");
    ASSERT_TRUE(cake);
    ASSERT_TRUE(cake->isEnable()) << "cake opens at level 4";
    tap(*cake->button());
    EXPECT_TRUE(cake->isSelect());
    EXPECT_TRUE(onScreen(*cake->selector()));
    // Hiding is not closing: hide keeps the selection, while the close button clears it. The cake
    // is therefore chosen at level 4, still chosen but without its selector at level 3, and shown
    // as chosen again at level 4.
    dialog.hide();
    run(0.5);
    dialog.show(3);
    run(0.5);
    EXPECT_FALSE(cake->isEnable()) << "locked at level 3";
    EXPECT_FALSE(cake->selector()->isVisible());
    EXPECT_TRUE(cake->isSelect()) << "kept, though the level start will not apply it";
    dialog.hide();
    run(0.5);
    dialog.show(4);
    run(0.5);
    EXPECT_TRUE(onScreen(*cake->selector())) << "shown again where it is unlocked";
    // The row's list must agree with the booster's own flag, since the list is what a level start
    // can ask for.
    EXPECT_EQ(row.selectedBoosters(), std::vector<std::string>{"cake"});
    tap(*dialog.closeButton());
    EXPECT_FALSE(cake->isSelect()) << "the close button deselects";
    EXPECT_TRUE(row.selectedBoosters().empty());
}

TEST_F(StartDialog, PlayLeavesTheChosenBoostersForTheLevelStart)
{
    PlayDialog& dialog = openFor(5);
    tap(*dialog.boosters().button("putRemoveNine")->button());
    tap(*dialog.boosters().button("addFiveMoves")->button());
    tap(*dialog.playButton());
    run(1.5);
    // The selection must survive the dialog's end, because the level asks for it only after the
    // dialog has gone.
    EXPECT_EQ(dialog.boosters().selectedBoosters(), (std::vector<std::string>{"putRemoveNine", "addFiveMoves"}));
    // Choosing a booster costs nothing by itself; the stock drops by one when its use is reported
    // here.
    dialog.boosters().used("addFiveMoves");
    EXPECT_EQ(DataHelper::getChartboosterCount("addFiveMoves"), DataHelper::DEFAULT_BOOSTER_COUNT - 1);
}

TEST_F(StartDialog, ABoosterWithNoneOwnedIsBoughtThroughThePurchaseDialogAndComesBackSelected)
{
    // The purchase dialog works through its host, so the map's host is set before the tap that
    // opens it.
    BuyBoosterDialog::setHost(std::make_shared<MapBoosterDialogHost>());
    // With an empty stock, the tap on the booster leads to the purchase instead of selecting it.
    DataHelper::setChartboosterCount("addFiveMoves", 0);
    PlayDialog& dialog = openFor(1);
    // Coins for the purchase, so that the pay button can go through.
    DataHelper::changeCoin(500);
    std::shared_ptr<Booster> moves = dialog.boosters().button("addFiveMoves");
    tap(*moves->button());
    run(0.5);
    ASSERT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_FALSE(PlayDialog::isShow()) << "the start dialog gives way";
    tap(*BuyBoosterDialog::instance().payButton());
    run(1);
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    EXPECT_TRUE(PlayDialog::isShow()) << "and comes back for the same level";
    EXPECT_EQ(dialog.level(), 1);
    EXPECT_TRUE(moves->isSelect());
    // Only a stock above zero is asked for, so the test does not depend on how many one purchase
    // brings.
    EXPECT_GT(moves->count(), 0);
}

}  // namespace
