/*
 * Drives the coin shop with a fake store and checks coins, labels, popups, sounds and reports. The
 * shop hands its handlers to the store; a test taps a buy button or calls a handler itself to play
 * the store's answer, then moves time on with run so that dialogs open and close. Coins change at
 * the answer while the result popup follows 0.3 s later, so checks stand on both sides of that
 * wait. Tests that replace the tuning or build a level undo it in a local object's destructor.
 */
#include "tests/script/meta/MetaFixture.h"

#include "script/level/LevelViewer.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShellFiles.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// A store that takes payments and answers when the test says.
struct FakeStore {
    // The skus the shop asked the store to sell, in the order of the taps.
    std::vector<std::string> started;
    // Not set until the shop hands its handlers over through the third function of link(). A test
    // then calls one with a sku to give the store's answer; a failure also takes the reason, which
    // ends up in the report.
    BuyCoinDialog::Store::Success success, silentSuccess;
    BuyCoinDialog::Store::Failure failure;

    // The functions hold a pointer to this object, so it must stay where it is and live as long as
    // the shop may call them.
    BuyCoinDialog::Store link()
    {
        return {[] { return std::optional<bool>(true); }, [this](const std::string& sku) { started.push_back(sku); },
                [this](auto ok, auto silent, auto failed) {
                    success = std::move(ok);
                    silentSuccess = std::move(silent);
                    failure = std::move(failed);
                }};
    }
};

class CoinShop : public MetaTest {
protected:
    // The fake store goes in before a test opens the shop, so that the shop's handlers and
    // purchases reach it.
    void SetUp() override
    {
        MetaTest::SetUp();
        BuyCoinDialog::setStore(store.link());
    }

    // Once this returns the handlers must be with the store, as several tests call them without
    // tapping first. The half second lets the opening end before buttons are tapped.
    BuyCoinDialog& openShop()
    {
        enterMap();
        BuyCoinDialog& shop = *BuyCoinDialog::instance();
        shop.show(mapRoot);
        run(0.5);
        return shop;
    }

    // at throws for a slot the catalogue does not have, so a mistyped slot fails the test at once.
    static nlohmann::json pack(const std::string& slot) { return GameConfig::instance().getObject("buyCoinCount").at(slot); }

    BuyCoinSuccess& popup() { return *BuyCoinSuccess::instance(); }

    FakeStore store;
};

TEST_F(CoinShop, EveryPackFillsItsSlotWithItsTitlePriceAndMark)
{
    openShop();
    const nlohmann::json packs = GameConfig::instance().getObject("buyCoinCount");
    // An empty catalogue would pass the loop below without checking anything.
    ASSERT_FALSE(packs.empty());
    for (const auto& [slot, item] : packs.items()) {
        // The catalogue's key is also the name of the layout object the pack is placed in, so the
        // two must match.
        const platform::NodePtr holder = layoutObject(slot, "test");
        std::vector<std::string> texts;
        int sprites = 0;
        for (const platform::NodePtr& child : holder->getChildren()) {
            if (auto label = std::dynamic_pointer_cast<StrokeTTFFont>(child))
                texts.push_back(label->getString().value_or(""));
            if (std::dynamic_pointer_cast<platform::Sprite>(child))
                ++sprites;
        }
        EXPECT_EQ(texts, std::vector<std::string>{item.at("title").get<std::string>()}) << slot;
        EXPECT_EQ(sprites, item.contains("coinMarkRes") ? 3 : 2) << slot << ": background, icon and the mark if any";
        const ButtonPtr button = BuyCoinDialog::instance()->buyButtonOf(slot);
        ASSERT_TRUE(button) << slot;
        std::vector<std::string> onButton;
        for (const platform::NodePtr& child : button->getChildren()) {
            // Hidden labels on the button are skipped: the price has to be the one label a player
            // can see.
            if (auto label = std::dynamic_pointer_cast<StrokeTTFFont>(child); label && label->isVisible())
                onButton.push_back(label->getString().value_or(""));
        }
        EXPECT_EQ(onButton, std::vector<std::string>{item.at("price").get<std::string>()}) << slot;
    }
}

TEST_F(CoinShop, APurchaseCreditsAtOnceAndItsPopupOpensLaterAndClosesItself)
{
    openShop();
    const nlohmann::json item = pack("coinItem_2");
    const int before = DataHelper::getCoin();
    tap(*BuyCoinDialog::instance()->buyButtonOf("coinItem_2"));
    ASSERT_EQ(store.started, std::vector<std::string>{item.at("sku").get<std::string>()});
    ASSERT_EQ(reports("iapstart").size(), 1u);
    EXPECT_EQ(reports("iapstart")[0]["sku"], item.at("sku"));

    store.success(item.at("sku").get<std::string>());
    const int after = before + item.at("count").get<int>();
    EXPECT_EQ(DataHelper::getCoin(), after);
    EXPECT_EQ(text(layoutObject<StrokeTTFFont>("buyCoinDialogLabel", "test")), std::to_string(after));
    EXPECT_EQ(countSound(SOUND_BUY_COIN_SUCCESS), 1);
    ASSERT_EQ(reports("iapcomplete").size(), 1u);
    EXPECT_EQ(reports("iapcomplete")[0]["success"], true);
    EXPECT_EQ(reports("iapcomplete")[0]["reason"], "");

    // Counted from the store's answer, the popup is absent at 0.2 s and open at 0.4 s, having
    // opened at about 0.3 s. It is still open at 3.1 s, closed at 3.7 s and no longer shown at 4.2
    // s.
    run(0.2);
    EXPECT_FALSE(BuyCoinSuccess::isShow()) << "not before 0.3 s";
    run(0.2);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(text(popup().message()), BuyCoinDialog::SUCCESS_TEXT);
    EXPECT_TRUE(popup().successIcon()->isVisible());
    EXPECT_FALSE(popup().failedIcon()->isVisible());
    run(2.7);
    EXPECT_TRUE(popup().isOpen());
    run(0.6);
    EXPECT_FALSE(popup().isOpen()) << "3 s after it opened";
    run(0.5);
    EXPECT_FALSE(BuyCoinSuccess::isShow());
}

// The success at 0 s would show its popup at 0.3 s, and the tap at 0.1 s brings a second result
// before that. By 0.6 s both delays have passed, and one popup with the second text must be open.
TEST_F(CoinShop, TwoResultsWithinTheDelayShowOnePopupWithTheLaterText)
{
    openShop();
    const std::string sku = pack("coinItem_1").at("sku").get<std::string>();
    store.success(sku);
    run(0.1);
    BuyCoinDialog::setStore({});  // the store cannot take payments any more
    tap(*BuyCoinDialog::instance()->buyButtonOf("coinItem_1"));
    run(0.5);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(text(popup().message()), BuyCoinDialog::NO_BILLING_TEXT);
    EXPECT_TRUE(popup().failedIcon()->isVisible());
    // The earlier success is reported too, so the refusal is the last entry.
    EXPECT_EQ(reports("iapcomplete").back()["reason"], "BillingNotSupport");
    tap("buyOkButton");
    // This ends about 1.1 s after the first result, well before the popup would close by itself.
    run(0.5);
    EXPECT_FALSE(BuyCoinSuccess::isShow()) << "its button closes it before the 3 s";
}

// A failure is reported with the store's own reason but opens no popup; the full second waited is
// well past the 0.3 s delay. A sku that no pack has is ignored even when the store calls it a
// success.
TEST_F(CoinShop, AFailureOrAnUnknownPackShowsAndCreditsNothing)
{
    openShop();
    const int before = DataHelper::getCoin();
    store.failure(pack("coinItem_1").at("sku").get<std::string>(), "user cancelled");
    run(1);
    EXPECT_FALSE(BuyCoinSuccess::isShow());
    EXPECT_EQ(reports("iapcomplete").at(0)["reason"], "user cancelled");
    store.success("no.such.pack");
    EXPECT_EQ(DataHelper::getCoin(), before);
}

TEST_F(CoinShop, ASilentSuccessOnTheTitleBeforeTheMapCreditsAndShowsThePopup)
{
    StartScene::create();
    // Neither the map nor the shop is opened in this test, so the handlers have to reach the store
    // here, or there would be nothing to call below.
    BuyCoinDialog::registerBuyCoinEvent();
    enterTitle();
    const nlohmann::json item = pack("coinItem_3");
    const int before = DataHelper::getCoin();
    store.silentSuccess(item.at("sku").get<std::string>());
    EXPECT_EQ(DataHelper::getCoin(), before + item.at("count").get<int>());
    run(0.5);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().node()->getParent(), StartScene::getLayer().get()) << "on the running scene";
}

// resetCloseCallback adds to a stack and does not replace what is there: after pushing first and
// second, the first close runs second, the next one runs first, and the third finds the stack
// empty.
TEST_F(CoinShop, EachCloseRunsTheCallbackPushedLastAfterTheHide)
{
    BuyCoinDialog& shop = openShop();
    std::vector<std::string> ran;
    shop.resetCloseCallback([&ran] { ran.push_back("first"); });
    shop.resetCloseCallback([&ran] { ran.push_back("second"); });
    tap("buyCoinCloseButton");
    EXPECT_TRUE(ran.empty()) << "not before the hide has ended";
    // A show during the hide must not call it off: half a second later the shop is gone all the
    // same.
    shop.show(mapRoot);
    EXPECT_TRUE(shop.isOpen()) << "still closing";
    run(0.5);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(BuyCoinDialog::isShow());
    shop.show(mapRoot);
    run(0.5);
    tap("buyCoinCloseButton");
    run(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    shop.show(mapRoot);
    run(0.5);
    tap("buyCoinCloseButton");
    run(0.5);
    EXPECT_EQ(ran.size(), 2u) << "an empty stack runs nothing";
    // The shop was opened and closed three times, so a count above 0 would mean that a show, such
    // as the one made while closing, took a reference that was not given back.
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0);
    EXPECT_TRUE(LifeCoinPanel::instance()->node()->isVisible());
}

// close(true) does its work within the call: no time is run before the checks that the shop has
// left its parent. It takes second off the stack and leaves first, so the size is 1. The half
// second afterwards shows that the callback is dropped and not just late.
TEST_F(CoinShop, AnImmediateCloseDropsTheTopCallbackUnrun)
{
    BuyCoinDialog& shop = openShop();
    std::vector<std::string> ran;
    shop.resetCloseCallback([&ran] { ran.push_back("first"); });
    shop.resetCloseCallback([&ran] { ran.push_back("second"); });
    shop.close(true);
    EXPECT_FALSE(BuyCoinDialog::isShow());
    EXPECT_FALSE(shop.isOpen());
    EXPECT_EQ(shop.node()->getParent(), nullptr);
    run(0.5);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(shop.closeStackSize(), 1u);
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0);
}

// Enters the map by itself, since openShop would show the shop before the start dialog is up. The
// refused show must not be reported either.
TEST_F(CoinShop, TheShopRefusesWhileTheStartDialogShows)
{
    enterMap();
    PlayDialog::instance()->show(1);
    BuyCoinDialog::instance()->show(mapRoot);
    EXPECT_FALSE(BuyCoinDialog::instance()->isOpen());
    EXPECT_TRUE(reports("BuyCoinDialogShow").empty());
}

}  // namespace

// A catalogue a content package brought: the packs of the wrong shape stay out of the shop, a
// purchase of one credits nothing, and the well-formed ones are offered and credited as ever.
TEST_F(CoinShop, APackOfTheWrongShapeIsLeftOutAndCreditsNothing)
{
    nlohmann::json tuning = nlohmann::json::parse(*ShellFiles::readPackaged(GameConfig::FILE_NAME));
    const nlohmann::json good = tuning["buyCoinCount"]["coinItem_1"];
    // Copies the good pack and spoils one field. The sku is made from the field and value, such as
    // broken.count.-50, so a purchase can be matched to this pack alone; it is built before value
    // is moved away. A count of 3000000000 is above 2147483647 and would become -1294967296 in 32
    // bits.
    const auto withField = [&good](const char* field, nlohmann::json value) {
        nlohmann::json pack = good;
        pack["sku"] = std::string("broken.") + field + "." + value.dump();
        pack[field] = std::move(value);
        return pack;
    };
    // One in each slot of the shop's layout but the first.
    const nlohmann::json broken[] = {
        withField("count", 3000000000LL),  // would wrap to a loss
        withField("count", 3e9),
        withField("count", -50),
        withField("count", "100"),
        withField("title", 7),
    };
    nlohmann::json packs = {{"coinItem_1", good}};
    std::vector<std::string> brokenSlots;
    // i runs from 0 to 4, which fills coinItem_2 to coinItem_6.
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        brokenSlots.push_back("coinItem_" + std::to_string(i + 2));
        packs[brokenSlots.back()] = broken[i];
    }
    // Replaces this one section; the rest of the tuning stays as packaged.
    tuning["buyCoinCount"] = packs;
    const std::string text = tuning.dump();
    // Gives the same text for any file name and holds its own copy of it, so both readers of the
    // new GameConfig see the changed catalogue.
    const GameConfig::Reader reader = [text](const std::string&) { return std::optional(text); };
    GameConfig::instance() = GameConfig(reader, reader);
    // Puts the usual tuning back when the test ends, also when an ASSERT returns early. The
    // instance is shared, so later tests would otherwise find the broken packs.
    struct TuningBack {
        ~TuningBack() { GameConfig::instance() = GameConfig(ShellFiles::readThroughSearchPaths, ShellFiles::readPackaged); }
    } tuningBack;

    openShop();
    const int before = DataHelper::getCoin();
    // These packs have no button to tap, so the store's success is called directly with their
    // skus.
    for (const std::string& slot : brokenSlots) {
        EXPECT_FALSE(BuyCoinDialog::instance()->buyButtonOf(slot)) << slot;
        store.success(packs[slot]["sku"].get<std::string>());
        EXPECT_EQ(DataHelper::getCoin(), before) << slot;
    }
    ASSERT_TRUE(BuyCoinDialog::instance()->buyButtonOf("coinItem_1"));
    store.success(good["sku"].get<std::string>());
    EXPECT_EQ(DataHelper::getCoin(), before + good["count"].get<int>());
}

// Coins bought while a level's extra-moves offer is built show on its coin label too when the
// result popup opens, so the offer the shop closes back to shows what the player now holds.
TEST_F(CoinShop, APurchaseShowsOnTheLevelsOfferToo)
{
    // The level is built before the purchase, so that its offer dialog already exists with the old
    // balance when the coins arrive.
    LevelViewer::sceneForLevel(1);
    // Drops the level when the test ends, also after a failed ASSERT, so that it does not stay for
    // the next test.
    struct LevelGone {
        ~LevelGone() { LevelViewer::resetInstance(); }
    } levelGone;
    openShop();
    const nlohmann::json item = pack("coinItem_2");
    // Worked out before the purchase, while getCoin still gives the old balance.
    const int after = DataHelper::getCoin() + item.at("count").get<int>();
    tap(*BuyCoinDialog::instance()->buyButtonOf("coinItem_2"));
    store.success(item.at("sku").get<std::string>());
    run(0.5);  // the result popup refreshes every coin label as it opens
    ASSERT_TRUE(popup().isOpen());
    const OfferDialog& offer = *LevelViewer::instance()->features.dialogs.buyMoves;
    EXPECT_EQ(offer.coinLabel().getString().value_or(""), std::to_string(after));
}
