/*
 * Follows a purchase from a press on a button with no boosters left to the saved coins and counts.
 * The fixture's openForRow prepares the store before the level is entered and leaves the dialog
 * open; pay and the close button are then worked by touch. Results are read from the recorded
 * reports, the bar and the store, which is restarted first so that the saved values count.
 */
#include "BoosterSceneFixture.h"

#include "engine/UserDefault.h"

namespace {

// The shipped catalogue's row booster: a pack of 3 for 90 coins.
constexpr const char* kRow = "matchLRow";
constexpr int kCost = 90;
constexpr int kPack = 3;

} // namespace

class BoosterPurchase : public BoosterSceneTest {
protected:
    // Level 9 with no row booster owned and the coins given; the row button opens the dialog.
    void openForRow(int coins)
    {
        // The count and the coins are set and flushed before the level is entered, so the button
        // finds none owned and its press leads to the dialog.
        DataHelper::setChartboosterCount(kRow, 0);
        DataHelper::changeCoin(coins);
        DataHelper::flush();
        enterLevel(9);
        tapButton(kRow);
        run(0.5);
        ASSERT_TRUE(BuyBoosterDialog::isShow());
    }

    BuyBoosterDialog& dialog() { return BuyBoosterDialog::instance(); }
    void pay() { tap(centreOf(*dialog().payButton())); }
};

TEST_F(BoosterPurchase, TheDialogShowsThePackAndThePlayersCoins)
{
    openForRow(500);
    shot("purchase");
    EXPECT_EQ(dialog().labelText("BuyBoosterDialogTitle"), "Row Rocket");
    EXPECT_EQ(dialog().labelText("BuyDialogPackageCountLabel"), "x3");
    EXPECT_EQ(dialog().labelText("BuyBoosterExplainLabel"), "Clears a whole row of your choice.");
    EXPECT_EQ(dialog().labelText("BuyBoosterDialogCostLabel"), "90");
    EXPECT_EQ(dialog().labelText("buyBoosterTotalCoin"), "500");
    EXPECT_FALSE(dialog().show(LevelViewer::UILayer)) << "an open dialog refuses a second show";
}

TEST_F(BoosterPurchase, EnoughCoinsBuyThePackInOneWriteAndLeaveTheBoosterArmed)
{
    struct Case {
        const char* name;
        int coins;
    };
    // The second case pays with the last coin: 90 - 90 leaves 0, so a balance equal to the price
    // has to be enough.
    for (const Case& c : {Case{"plenty", 500}, Case{"exactly the price", kCost}}) {
        SCOPED_TRACE(c.name);
        openForRow(c.coins);
        // Opening the dialog has already left a report of its own, which must not mix with that of
        // the payment.
        reports.clear();
        pay();
        run(1.0);
        EXPECT_FALSE(BuyBoosterDialog::isShow());
        EXPECT_EQ(reports, std::vector<std::string>{"buy matchLRow ok"});
        EXPECT_TRUE(controller().isSameBooster(button(kRow)));
        EXPECT_EQ(controller().buttonAnimation()->getParent(), button(kRow).button().get());
        EXPECT_EQ(button(kRow).face().countLabel()->getString(), std::to_string(kPack));
        // What the save file holds, as the next start of the game reads it.
        restartStore();
        EXPECT_EQ(DataHelper::getCoin(), c.coins - kCost);
        EXPECT_EQ(DataHelper::getChartboosterCount(kRow), kPack);
        // The saved coins are removed so that the next case owns just what it is given; money left
        // from 500 - 90 = 410 would spoil its expected 0.
        UserDefault::setKeyValue("coin", std::nullopt);
        platform::Director::instance().replaceScene(platform::Scene::create());
        run(0.1);
        LevelViewer::resetInstance();
        BuyBoosterDialog::resetInstance();
    }
}

TEST_F(BoosterPurchase, TooFewCoinsStoreNothingAndTheDialogComesBackAfterTheCoinShop)
{
    // 89 coins, one below the price, is the largest balance that must be refused.
    openForRow(kCost - 1);
    reports.clear();
    pay();
    EXPECT_EQ(reports, std::vector<std::string>{"buy matchLRow short"});
    // The coin shop stands in by closing at once: the dialog comes back with the same booster.
    run(1.0);
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_EQ(dialog().boostername(), kRow);
    EXPECT_EQ(dialog().referenceCounter(), 1);

    // Paying again shows that the returned dialog still works; the reports are not cleared, so
    // both refusals stand in the list.
    pay();
    run(1.0);
    EXPECT_EQ(reports, (std::vector<std::string>{"buy matchLRow short", "buy matchLRow short"}));
    tap(centreOf(*dialog().closeButton()));
    run(1.0);
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    EXPECT_FALSE(bar().isHasBooster());
    restartStore();
    EXPECT_EQ(DataHelper::getCoin(), kCost - 1);
    EXPECT_EQ(DataHelper::getChartboosterCount(kRow), 0);
}

TEST_F(BoosterPurchase, ThePurchaseDialogTakesEveryTouchWhileItShows)
{
    openForRow(0);
    LevelViewer& scene = *LevelViewer::instance();
    // Cells 12 and 21 lie one above the other in column 3, so the drag is a swap gesture on the
    // board behind the dialog.
    drag(12, 21);
    run(1.0);
    EXPECT_FALSE(scene.session.chessMoved);
    tapButton("removeOneChess");
    EXPECT_FALSE(bar().isHasBooster());
}
