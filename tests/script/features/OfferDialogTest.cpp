#include "LevelScreenFixture.h"

#include "script/features/BuyCancelBoom.h"
#include "script/features/BuyGingerDialog.h"
#include "script/features/BuyMovesDialog.h"
#include "script/features/Cartoon.h"
#include "script/features/EndCartoon.h"
#include "script/features/FailReason.h"
#include "script/features/MapHub.h"
#include "script/features/OfferHost.h"

#include "engine/ui/ObjectCreator.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShellFiles.h"

namespace {

// The level scene's side of the offers, as a record of what the offers asked of it.
class RecordingOfferHost : public OfferHost {
public:
    int moveTimes() const override { return moves; }
    void changeMoveTimes(int change, bool animate) override
    {
        moves += change;
        calls.push_back("changeMoveTimes " + std::to_string(change) + (animate ? " animated" : ""));
    }
    void addReviveMoveTimes(int added) override { revived += added; }
    void changeAllGingerToNormal() override { calls.push_back("changeAllGingerToNormal"); }
    bool generateGingerMan() override
    {
        calls.push_back("generateGingerMan");
        return false;
    }
    void resetBoomToMax() override { calls.push_back("resetBoomToMax"); }
    void setBasicMoves() override
    {
        moves = std::max(moves, 5);
        calls.push_back("setBasicMoves");
    }
    void continueGame() override { calls.push_back("continueGame"); }
    void findCanExplosionBoom() override { calls.push_back("findCanExplosionBoom"); }
    void gameOver() override { calls.push_back("gameOver"); }

    int moves = 0;
    int revived = 0;
    std::vector<std::string> calls;
};

// A coin shop that stays open until the test closes it.
class HeldCoinShop : public MapHub {
public:
    int getLifeCount() override { return 5; }
    void changeLife(int) override {}
    bool showBuyLife(const platform::NodePtr&, std::function<void()>) override { return false; }
    void showCoinShop(const platform::NodePtr&, std::function<void()> onClose) override
    {
        ++opened;
        closes.push_back(std::move(onClose));
    }
    void addLifeCoinPanel(const platform::NodePtr&) override {}
    void removeLifeCoinPanel() override {}
    void setCoinLabel(int) override {}
    platform::NodePtr coinLabel() override { return nullptr; }
    platform::NodePtr coinIcon() override { return nullptr; }

    void closeShop()
    {
        auto close = std::move(closes.back());
        closes.pop_back();
        close();
    }

    int opened = 0;
    std::vector<std::function<void()>> closes;
};

const std::vector<std::string> kGoOnAfterMoves = {"changeAllGingerToNormal", "generateGingerMan", "resetBoomToMax",
                                                  "continueGame"};
const std::vector<std::string> kGoOnWithBasicMoves = {"changeAllGingerToNormal", "generateGingerMan",
                                                      "resetBoomToMax", "setBasicMoves", "continueGame"};

} // namespace

class OfferDialogTest : public LevelScreenTest {
protected:
    void SetUp() override
    {
        LevelScreenTest::SetUp();
        tuning = std::make_unique<GameConfig>(
            [this](const std::string& name) -> std::optional<std::string> {
                if (name != GameConfig::FILE_NAME)
                    return std::nullopt;
                nlohmann::json document = nlohmann::json::parse(*ShellFiles::readPackaged(name));
                document["AddMoves"] = {{"Count", movesCount}, {"Cost", movesCost}};
                document["AddGingerCost"] = gingerCost;
                return document.dump();
            },
            ShellFiles::readPackaged);
        shop = std::make_shared<HeldCoinShop>();
        MapHub::install(shop);
        cartoon = Cartoon::create();
        endCartoon = EndCartoon::create(screen);
        failReason = FailReason::fromTuning(*tuning);
        const OfferDialog::Level level{screen, *tuning, host, *cartoon, *endCartoon, failReason};
        moves = std::make_unique<BuyMovesDialog>(level);
        ginger = std::make_unique<BuyGingerDialog>(level);
        boom = std::make_unique<BuyCancelBoom>(level);
    }

    void TearDown() override
    {
        MapHub::install(nullptr);
        LevelScreenTest::TearDown();
    }

    void giveCoins(int coins)
    {
        DataHelper::changeCoin(coins - DataHelper::getCoin());
        DataHelper::flush();
    }

    // The coins a new start of the game would read.
    int savedCoins()
    {
        UserDefault::load(platform::FileUtils::instance().getWritablePath());
        return DataHelper::getCoin();
    }

    std::string text(const StrokeTTFFont& label) const { return label.getString().value_or(""); }

    int movesCount = 3;
    int movesCost = 40;
    int gingerCost = 60;
    std::unique_ptr<GameConfig> tuning;
    std::shared_ptr<HeldCoinShop> shop;
    RecordingOfferHost host;
    std::unique_ptr<Cartoon> cartoon;
    std::unique_ptr<EndCartoon> endCartoon;
    FailReason failReason;
    std::unique_ptr<BuyMovesDialog> moves;
    std::unique_ptr<BuyGingerDialog> ginger;
    std::unique_ptr<BuyCancelBoom> boom;
};

// The moves bought are the tuning's count, in the moves and in the result log's tally; the coin
// label drops at the tap while the saved coins drop when the icon lands.
TEST_F(OfferDialogTest, BoughtMovesAreTheTuningsCountAndArePaidWhenTheIconLands)
{
    giveCoins(100);
    ASSERT_TRUE(moves->show());
    run(0.5);
    EXPECT_EQ(text(moves->coinLabel()), "100");
    EXPECT_EQ(text(moves->priceLabel()), "40");
    tap(moves->buyButton());
    EXPECT_TRUE(moves->isIconFlying());
    EXPECT_EQ(text(moves->coinLabel()), "60");
    EXPECT_EQ(DataHelper::getCoin(), 100);
    tap(moves->buyButton());  // a second tap during the flight pays nothing more
    tap(moves->closeButton());
    EXPECT_TRUE(moves->isShow());
    run(1.2);
    EXPECT_FALSE(moves->isIconFlying());
    EXPECT_EQ(host.moves, 3);
    EXPECT_EQ(host.revived, 3);
    EXPECT_EQ(savedCoins(), 60);
    EXPECT_FALSE(moves->isShow());
    std::vector<std::string> expected{"changeMoveTimes 3 animated"};
    expected.insert(expected.end(), kGoOnAfterMoves.begin(), kGoOnAfterMoves.end());
    EXPECT_EQ(host.calls, expected);
}

// Prices are read every time the offer shows.
TEST_F(OfferDialogTest, ThePriceShownFollowsTheTuningAtEveryShow)
{
    giveCoins(500);
    ASSERT_TRUE(ginger->show(std::nullopt));
    EXPECT_EQ(text(ginger->priceLabel()), "60");
    ginger->hide();
    run(0.5);
    gingerCost = 75;  // the tuning is read once: a new document stands for a changed value
    tuning = std::make_unique<GameConfig>(
        [this](const std::string& name) -> std::optional<std::string> {
            nlohmann::json document = nlohmann::json::parse(*ShellFiles::readPackaged(name));
            document["AddGingerCost"] = gingerCost;
            return document.dump();
        },
        ShellFiles::readPackaged);
    const OfferDialog::Level level{screen, *tuning, host, *cartoon, *endCartoon, failReason};
    BuyGingerDialog again(level);
    ASSERT_TRUE(again.show(std::nullopt));
    EXPECT_EQ(text(again.priceLabel()), "75");
}

// Coins exactly equal to the price buy the offer and leave none; the save is written at once.
TEST_F(OfferDialogTest, ExactCoinsBuyTheGingerOfferAndPlayGoesOnWithFiveMoves)
{
    giveCoins(60);
    host.moves = 2;
    ASSERT_TRUE(ginger->show(std::string("1003-1")));
    EXPECT_EQ(cartoon->animationName(), "1003-1");
    run(0.5);
    tap(ginger->buyButton());
    EXPECT_EQ(savedCoins(), 0);
    EXPECT_FALSE(ginger->isShow());
    EXPECT_EQ(host.calls, kGoOnWithBasicMoves);
    EXPECT_EQ(host.moves, 5);
    EXPECT_EQ(cartoon->animationName(), Cartoon::NORMAL);
    EXPECT_EQ(countSound("music/buy.wav"), 1);
}

// Paid coins always buy going on, also when no move is left to play.
TEST_F(OfferDialogTest, APaidGingerOrBombOfferGoesOnEvenWithNoMovesLeft)
{
    for (OfferDialog* offer : {static_cast<OfferDialog*>(ginger.get()), static_cast<OfferDialog*>(boom.get())}) {
        giveCoins(200);
        host = RecordingOfferHost{};
        ASSERT_TRUE(offer == ginger.get() ? ginger->show(std::nullopt) : boom->show());
        run(0.5);
        tap(offer->buyButton());
        EXPECT_EQ(host.calls, kGoOnWithBasicMoves);
        EXPECT_EQ(host.moves, 5);
        run(0.5);
    }
}

// Too few coins: nothing is paid, the offer gives way to the coin shop and shows again, without
// a mascot change, when the shop closes; closing it then declines as usual.
TEST_F(OfferDialogTest, TooFewCoinsOpenTheCoinShopAndTheSameOfferComesBack)
{
    giveCoins(59);
    host.moves = 2;
    ASSERT_TRUE(ginger->show(std::string("1003-1")));
    run(0.5);
    tap(ginger->buyButton());
    EXPECT_EQ(shop->opened, 1);
    EXPECT_FALSE(ginger->isShow());
    EXPECT_EQ(savedCoins(), 59);
    EXPECT_TRUE(host.calls.empty());
    run(0.5);
    cartoon->playNormal();
    shop->closeShop();
    EXPECT_TRUE(ginger->isShow());
    EXPECT_EQ(cartoon->animationName(), Cartoon::NORMAL);
    run(0.5);
    tap(ginger->closeButton());
    EXPECT_TRUE(endCartoon->isShowing());
    run(10);
    EXPECT_EQ(failReason.kind(), FailReason::Kind::GingerClimbTop);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"gameOver"}));
}

// Declining: the moves and the gingerbread offers play the failed end panel and then end the
// level with their reason; the bomb offer names its reason at once and lets a bomb explode.
TEST_F(OfferDialogTest, DecliningEndsTheLevelWithTheOffersReason)
{
    struct Case {
        const char* offer;
        FailReason::Kind reason;
        bool endPanel;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"moves", FailReason::Kind::NoMoves, true, {"gameOver"}},
        {"ginger", FailReason::Kind::GingerClimbTop, true, {"gameOver"}},
        {"boom", FailReason::Kind::Boom, false, {"findCanExplosionBoom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        host = RecordingOfferHost{};
        host.moves = std::string(c.offer) == "moves" ? 0 : 3;
        failReason.failShuffle();
        OfferDialog& offer = std::string(c.offer) == "moves"    ? static_cast<OfferDialog&>(*moves)
                             : std::string(c.offer) == "ginger" ? static_cast<OfferDialog&>(*ginger)
                                                                : static_cast<OfferDialog&>(*boom);
        ASSERT_TRUE(&offer == ginger.get() ? ginger->show(std::nullopt) : offer.show());
        EXPECT_FALSE(offer.show());
        run(0.5);
        tap(offer.closeButton());
        EXPECT_FALSE(offer.isShow());
        EXPECT_EQ(endCartoon->isShowing(), c.endPanel);
        if (!c.endPanel) {
            EXPECT_EQ(failReason.kind(), c.reason);
        }
        run(10);
        EXPECT_FALSE(endCartoon->isShowing());
        EXPECT_EQ(failReason.kind(), c.reason);
        EXPECT_EQ(host.calls, c.calls);
    }
}

// When an offer is refused the end panel takes the mask over in the same step: never a frame
// without it.
TEST_F(OfferDialogTest, TheMaskStaysUpFromTheOfferIntoTheEndPanel)
{
    ASSERT_TRUE(moves->show());
    run(0.5);
    ASSERT_TRUE(LevelDialog::mask()->getParent());
    tap(moves->closeButton());
    EXPECT_TRUE(LevelDialog::mask()->getParent());
    EXPECT_EQ(LevelDialog::mask()->getReferenceCounter(), 1);
    run(10);
    EXPECT_EQ(LevelDialog::mask()->getReferenceCounter(), 0);
    EXPECT_FALSE(LevelDialog::mask()->getParent());
}
