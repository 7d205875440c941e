/*
 * Checks how lives are counted, timed, saved and sold, using a wall clock that the tests move by
 * hand. The period's start is stored as an absolute time, so the lives due follow from the
 * difference to wallTime, whether the game was running or closed. run() moves simulated time
 * without touching wallTime; tests therefore change wallTime first and then run a little over a
 * second so that the bar looks at it again. restartStore() before a read shows that a value
 * reached the save file.
 */
#include "tests/script/meta/MetaFixture.h"

#include "script/features/LevelServices.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/GameConfig.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <climits>

namespace {

// In seconds; the cases below fix it at 1800, shown as "30:00".
constexpr long long kPeriod = LifeBar::UPDATE_TOTAL_TIME;

using Lives = MetaTest;

// What the lives look like after a map entry, given the save file the game was closed with.
struct ClosedCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::optional<int> lives;        // none: never stored
    std::optional<long long> since;  // seconds from the period's start to now; negative: the clock went back
    int expectLives;
    std::optional<long long> expectSince;  // none: no period runs ("borntime" -1)
    std::string expectStatus;
};

// The parameter interface is added beside MetaTest, so the cases keep the same fixture as the
// plain tests.
class LivesWhileClosed : public MetaTest, public ::testing::WithParamInterface<ClosedCase> {};

// The save is written before the map is entered, because the entry itself does the crediting and
// the labels are read with no further run.
TEST_P(LivesWhileClosed, TheFirstTickCreditsEveryWholePeriodAndShowsTheRest)
{
    const ClosedCase& c = GetParam();
    if (c.lives)
        DataHelper::setLifeCount(*c.lives);
    // The age becomes an absolute start: 2700 lies 45 minutes in the past, -600 ten minutes in the
    // future.
    if (c.since)
        DataHelper::setLastLifeBornTime(wallTime - *c.since);
    enterMap();
    LifeBar& bar = *LifeBar::instance();
    EXPECT_EQ(DataHelper::getLifeCount(), c.expectLives);
    EXPECT_EQ(text(bar.lifeLabel()), std::to_string(c.expectLives));
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), c.expectSince ? wallTime - *c.expectSince : -1);
    EXPECT_EQ(text(bar.statusLabel()), c.expectStatus);
    EXPECT_EQ(bar.isClockRunning(), c.expectSince.has_value());
    EXPECT_EQ(bar.lifeTimeBar()->isVisible(), c.expectLives < LifeBar::MAX_LIFE_COUNT);
    // Only cases that gained lives from a valid count get here, such as 3 to 4. A stored -3 read
    // as 0 is a limit applied, not a credit, and is left out.
    if (c.lives && *c.lives >= 0 && c.expectLives > *c.lives) {
        restartStore();
        EXPECT_EQ(DataHelper::getLifeCount(), c.expectLives) << "what was credited is saved";
    }
}

// With 45 minutes gone, one whole period gives 3 + 1 = 4 lives, and the 15 minutes left over count
// towards the next. At 100 seconds, 1800 - 100 = 1700 remain, shown as "28:20". A start in the
// future gives no life and stays stored as it is. Counts outside 0 to 5 are brought to the nearer
// end, up to the limits of int.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivesWhileClosed,
    ::testing::Values(
        ClosedCase{"NothingStoredIsFull", std::nullopt, std::nullopt, 5, std::nullopt, "FULL"},
        ClosedCase{"TwoHoursFillFromOne", 1, 2 * 3600, 5, std::nullopt, "FULL"},
        ClosedCase{"PartOfAPeriodCarriesOver", 3, 45 * 60, 4, 15 * 60, "15:00"},
        ClosedCase{"OneSecondShort", 4, kPeriod - 1, 4, kPeriod - 1, "00:01"},
        ClosedCase{"ExactlyOnePeriod", 4, kPeriod, 5, std::nullopt, "FULL"},
        ClosedCase{"ClockSetBackGivesNothing", 2, -600, 2, -600, "10:00"},
        ClosedCase{"ClockSetBackADayAtZero", 0, -86400, 0, -86400, "30:00"},
        ClosedCase{"StoredAboveTheMaximum", 9, 100, 5, std::nullopt, "FULL"},
        ClosedCase{"StoredBelowZero", -3, 100, 0, 100, "28:20"},
        ClosedCase{"StoredAtTheSmallestWhole", INT_MIN, 100, 0, 100, "28:20"},
        ClosedCase{"StoredAtTheLargestWhole", INT_MAX, 100, 5, std::nullopt, "FULL"}),
    [](const ::testing::TestParamInfo<ClosedCase>& info) { return info.param.name; });

// Nothing is stored, so the bar begins at 5 and the first life taken starts the clock. The second
// must not restart it, or the 60 seconds already waited would be lost.
TEST_F(Lives, TakingTheFifthStartsAPeriodNowAndAnotherLeavesItRunning)
{
    enterMap();
    LifeBar& bar = *LifeBar::instance();
    bar.changeLife(-1);
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), wallTime);
    EXPECT_EQ(text(bar.statusLabel()), "30:00") << "shown at once";
    EXPECT_TRUE(bar.lifeTimeBar()->isVisible());
    const long long start = wallTime;
    wallTime += 60;
    run(1.1);
    EXPECT_EQ(text(bar.statusLabel()), "29:00");
    bar.changeLife(-1);
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), start) << "the running period goes on";
    restartStore();
    EXPECT_EQ(DataHelper::getLifeCount(), 3) << "a life taken is saved at once";
}

// Starts from 5 - 3 = 2 and goes through 2, 3 and 4. Each round moves the clock by exactly one
// period in two steps, so a new period has to start where the last one ended; any drift would show
// in a later round.
TEST_F(Lives, OneLifeComesBackEveryPeriodUntilFull)
{
    enterMap();
    LifeBar& bar = *LifeBar::instance();
    bar.changeLife(-3);
    for (int expected = 2; expected < LifeBar::MAX_LIFE_COUNT; ++expected) {
        wallTime += kPeriod - 1;
        run(1.1);
        EXPECT_EQ(DataHelper::getLifeCount(), expected) << "not before the period ends";
        wallTime += 1;
        run(1.1);
        EXPECT_EQ(DataHelper::getLifeCount(), expected + 1);
    }
    EXPECT_EQ(text(bar.statusLabel()), "FULL");
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), -1);
    EXPECT_FALSE(bar.isClockRunning());
    EXPECT_FALSE(bar.lifeTimeBar()->isVisible());
}

// With the clock three hours back the elapsed time is negative, which must neither take a life nor
// move the stored start.
TEST_F(Lives, AClockSetBackWhileCountingTakesNoLifeAndTheCountNeverLeavesTheRange)
{
    enterMap();
    LifeBar& bar = *LifeBar::instance();
    bar.changeLife(-1);
    const long long start = wallTime;
    wallTime -= 3 * 3600;
    run(1.1);
    EXPECT_EQ(DataHelper::getLifeCount(), 4);
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), start);
    wallTime = start + kPeriod;
    run(1.1);
    EXPECT_EQ(DataHelper::getLifeCount(), 5) << "the period ends once the clock passes its start again";

    // Far more than there is to take or give: 5 - 9 stops at 0, and 0 + 9 stops at 5.
    bar.changeLife(-9);
    EXPECT_EQ(DataHelper::getLifeCount(), 0);
    bar.changeLife(-1);
    EXPECT_EQ(DataHelper::getLifeCount(), 0);
    bar.changeLife(+9);
    EXPECT_EQ(DataHelper::getLifeCount(), 5);
}

// A life is taken first so that a period is running; giving it back through the level's services
// then has to stop the clock as well as raise the count.
TEST_F(Lives, AWonLevelGivesItsLifeBackThroughTheLivesBar)
{
    enterMap();
    LifeBar::instance()->changeLife(-1);
    LevelServices level;
    level.changeLife(+1);
    EXPECT_EQ(DataHelper::getLifeCount(), 5);
    EXPECT_EQ(text(LifeBar::instance()->statusLabel()), "FULL");
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), -1);
    EXPECT_FALSE(LifeBar::instance()->isClockRunning());
    restartStore();
    EXPECT_EQ(DataHelper::getLifeCount(), 5) << "saved at once";
}

// One life is left at closing. Of the 50 minutes away, 30 give the second life and 20 count
// towards the third, which leaves "10:00".
TEST_F(Lives, TheGameClosedForHoursCountsOnTheNextStart)
{
    enterMap();
    LifeBar::instance()->changeLife(-4);
    // Closed: the next start reads the save file afresh.
    forgetMeta();
    map.reset();
    restartStore();
    // Set before the map is entered, since the entry already counts the time away.
    LifeBar::setClock([this] { return wallTime; });
    wallTime += 50 * 60;
    enterMap();
    EXPECT_EQ(DataHelper::getLifeCount(), 2);
    EXPECT_EQ(text(LifeBar::instance()->statusLabel()), "10:00");
}

// The dialog still opens at full lives, but without an offer, so no show report is sent; the next
// test gets one below full.
TEST_F(Lives, TheBuyLivesDialogAtFullShowsRefilledAndNoBuyButton)
{
    enterMap();
    tap("LifeEnergyButton");
    BuyLifeDialog& dialog = *BuyLifeDialog::instance();
    ASSERT_TRUE(dialog.isOpen());
    run(1.1);
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("buyLifeDialogCount", "test")), "5/5");
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("refillAllLives", "test")), BuyLifeDialog::FULL_TEXT);
    EXPECT_FALSE(layoutObject("nextLifeTimeNode", "test")->isVisible());
    EXPECT_FALSE(dialog.buyButton()->isVisible());
    EXPECT_TRUE(reports("BuyLifeDialogShow").empty()) << "nothing to sell";
    EXPECT_FALSE(LifeCoinPanel::instance()->node()->isVisible()) << "the top panel hides under the dialog";
}

TEST_F(Lives, BelowFullTheDialogCountsDownAndARefillWithExactlyThePriceFillsUp)
{
    const int price = GameConfig::instance().getInt("buyLifeNeedCoin");
    enterMap();
    // changeCoin() takes a difference, so this lands on exactly the price whatever the purse held:
    // with 70 coins and a price of 50 it adds -20.
    DataHelper::changeCoin(price - DataHelper::getCoin());
    LifeBar& bar = *LifeBar::instance();
    bar.changeLife(-3);
    tap("LifeEnergyButton");
    EXPECT_EQ(reports("BuyLifeDialogShow").size(), 1u);
    wallTime += 5;
    run(1.1);
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("buyLifeDialogCount", "test")), "2/5");
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("buyLifeCountDown", "test")), "29:55");
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("needCoin", "test")), std::to_string(price));

    tap(*BuyLifeDialog::instance()->buyButton());
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_EQ(DataHelper::getLifeCount(), 5);
    EXPECT_EQ(text(bar.lifeLabel()), "5");
    EXPECT_FALSE(BuyLifeDialog::instance()->buyButton()->isVisible());
    EXPECT_TRUE(BuyLifeDialog::instance()->isOpen()) << "the dialog stays open";
    EXPECT_EQ(countSound(SOUND_PURCHASE_SUCCESS), 1);
    const auto bought = reports("buybooster");
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["boostername"], "life");
    EXPECT_EQ(bought[0]["success"], true);
    run(1.1);
    EXPECT_EQ(text(bar.statusLabel()), "FULL");
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), -1);
    EXPECT_FALSE(bar.isClockRunning());
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("refillAllLives", "test")), BuyLifeDialog::FULL_TEXT);
}

// One coin is left, so the purchase is reported as failed and changes neither coins nor lives. The
// half seconds of run time let one dialog go and the next one come.
TEST_F(Lives, TooFewCoinsForARefillVisitTheShopAndComeBackWhenItCloses)
{
    enterMap();
    DataHelper::changeCoin(1 - DataHelper::getCoin());
    LifeBar::instance()->changeLife(-2);
    tap("LifeEnergyButton");
    tap(*BuyLifeDialog::instance()->buyButton());
    EXPECT_EQ(DataHelper::getLifeCount(), 3);
    EXPECT_EQ(DataHelper::getCoin(), 1);
    EXPECT_EQ(reports("buybooster").at(0)["success"], false);
    run(0.5);
    EXPECT_FALSE(BuyLifeDialog::isShow());
    ASSERT_TRUE(BuyCoinDialog::isShow()) << "the shop opens once the dialog has gone";
    tap("buyCoinCloseButton");
    run(0.5);
    EXPECT_FALSE(BuyCoinDialog::isShow());
    EXPECT_TRUE(BuyLifeDialog::isShow()) << "and the dialog comes back when the shop closes";
    tap("buyLifeCloseButton");
    run(0.5);
    EXPECT_FALSE(BuyLifeDialog::isShow());
    // Dialogs share one counted mask; a count above 0 here would mean that one of them had not
    // released it.
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0) << "every dialog let go of the mask";
    EXPECT_TRUE(LifeCoinPanel::instance()->node()->isVisible());
}

// show() returns whether the dialog opened, and is refused both under the start dialog and when
// already open.
TEST_F(Lives, TheDialogRefusesWhileTheStartDialogShowsAndItsCloseCallbackRunsOnce)
{
    enterMap();
    BuyLifeDialog& dialog = *BuyLifeDialog::instance();
    PlayDialog::instance()->show(1);
    EXPECT_FALSE(dialog.show(mapLayout));
    PlayDialog::instance()->hide();
    run(0.5);
    ASSERT_TRUE(dialog.show(mapLayout));
    EXPECT_FALSE(dialog.show(mapLayout)) << "open already";
    int closed = 0;
    dialog.addCloseCallback([&closed] { ++closed; });
    tap("buyLifeCloseButton");
    run(0.5);
    EXPECT_EQ(closed, 1);
    // Opened again without adding a callback, so a second call could only come from the old one.
    ASSERT_TRUE(dialog.show(mapLayout));
    tap("buyLifeCloseButton");
    run(0.5);
    EXPECT_EQ(closed, 1) << "the kept callback is forgotten once run";
}

}  // namespace
