/*
 * Checks that a store purchase adds its coins exactly once, through repeated answers, restarts and
 * failures. FakeStore is the host and lists what is asked of it, while the tests play the store's
 * answers by calling androidPurchaseSuccess, androidQueryInventorySuccess and the other host
 * callbacks themselves. Successful answers lead to the callbacks that startGame registers, which
 * end in shopCredits, so a test can compare the credits, the coin count, the orders' marks and the
 * consume requests. Restarts go through the save file in the test's own folder.
 */
#include "iap/Iap.h"

#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "social/SocialTestConfig.h"
#include "tests/support/GameTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace {

// A store that records what the game asks of it; its answers are the host callbacks the tests call.
struct FakeStore : StoreHost {
    std::vector<std::string> queries;
    std::vector<std::string> purchases;
    std::vector<std::pair<std::string, std::string>> consumed;  // record text, signature

    std::optional<bool> isBillingSupport() override { return true; }
    void queryInventory(const std::string& skus) override { queries.push_back(skus); }
    void purchaseItem(const std::string& sku) override { purchases.push_back(sku); }
    void consumeItem(const std::string& purchase, const std::string& signature) override {
        consumed.emplace_back(purchase, signature);
    }
};

// The counts repeat those in the gameconfig.json that SetUp writes; a sku missing here makes
// shopCredits throw from at().
const std::map<std::string, int> PACK_COINS = {{"vemko.coins.small", 120}, {"vemko.coins.bag", 800}};

// Builds the text of a purchase record. The signature follows from the order id, so
// record("GPA.1") carries sig-GPA.1 and a test can tell whose signature was passed on.
std::string record(const std::string& orderId, const std::string& sku = "vemko.coins.small") {
    return nlohmann::json{{"orderId", orderId}, {"productId", sku}, {"signature", "sig-" + orderId},
                          {"purchaseTime", 1700000000}, {"developerPayload", "kept"}}
        .dump();
}

// The store's side and the shop's: the shop's callbacks add the pack's coins, as the coin shop does.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        dir = context.writablePath();
        std::filesystem::create_directories(dir / "packaged" / "hd");
        std::ofstream(dir / "packaged" / "hd" / "gameconfig.json")
            << R"({"buyCoinCount": {"a": {"sku": "vemko.coins.small", "count": 120},
                                    "b": {"sku": "vemko.coins.bag", "count": 800}}})";
        writeTestAnswers(R"({})");
        auto& files = platform::FileUtils::instance();
        files.setResourceRoot((dir / "packaged").string());
        files.setSearchPaths({"hd"});
        XLog::setSink([](const std::string&) {});
        startGame();
    }

    void TearDown() override {
        // The callbacks held by Iap capture this fixture, so they are dropped before it is
        // destroyed.
        Iap::reset();
        SocialTestConfig::reset();
        XLog::setSink({});
    }

    void writeTestAnswers(const std::string& text) {
        std::ofstream(dir / "packaged" / "hd" / "socialtest.json") << text;
        // Drops answers read earlier, so that the next lookup takes the new text.
        SocialTestConfig::reset();
    }

    // A start of the game over the save file as it is on disk.
    void startGame() {
        // The save is reloaded first, then Iap gets a new host and callbacks; credits and failures
        // keep what earlier starts added.
        context.restartStore();
        Iap::reset();
        store = std::make_shared<FakeStore>();
        Iap::setHost(store);
        Iap::registerSuccessCallback([this](const std::string& sku, const nlohmann::json& order) {
            shopCredits(sku, order, false);
        });
        Iap::registerSilenceSuccessCallback([this](const std::string& sku, const nlohmann::json& order) {
            shopCredits(sku, order, true);
        });
        Iap::registerFailCallback([this](const std::string& sku, const std::string& reason) {
            failures.emplace_back(sku, reason);
        });
    }

    // The shop's part of a credit. A throw comes before any coin is added, and onCredit runs after
    // coins and credits have changed but before control returns to Iap.
    void shopCredits(const std::string& sku, const nlohmann::json& order, bool silent) {
        if (throwInShop) throw std::runtime_error("the shop failed");
        DataHelper::changeCoin(PACK_COINS.at(sku));
        credits.push_back({sku, order, silent});
        if (onCredit) onCredit();
    }

    // A save file that does not exist reads as an empty string.
    std::string savedBytes() const {
        std::ifstream in(dir / UserDefault::FILE_NAME, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The game is killed: only what was written survives, and the game starts over it.
    void killAndRestartFrom(const std::string& bytes) {
        // Written before startGame, which reads the file back; empty bytes start the game with no
        // coins and no marks.
        std::ofstream(dir / UserDefault::FILE_NAME, std::ios::binary | std::ios::trunc) << bytes;
        credits.clear();
        startGame();
    }

    struct Credit {
        std::string sku;
        nlohmann::json order;
        bool silent;
    };

    GameTestContext context;
    std::filesystem::path dir;
    std::shared_ptr<FakeStore> store;
    std::vector<Credit> credits;
    std::vector<std::pair<std::string, std::string>> failures;
    std::function<void()> onCredit;
    bool throwInShop = false;
};

TEST_F(Store, APurchaseIsCreditedOnceThenConsumed) {
    const std::string order = record("GPA.1");
    androidPurchaseSuccess(order);
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_FALSE(credits[0].silent);
    EXPECT_EQ(credits[0].order["developerPayload"], "kept");
    EXPECT_EQ(DataHelper::getCoin(), 120);
    ASSERT_EQ(store->consumed.size(), 1u);
    EXPECT_EQ(store->consumed[0], std::make_pair(order, std::string("sig-GPA.1"))) << "the text as the host sent it";

    // The store answers the same order again: consumed, never paid twice.
    androidPurchaseSuccess(order);
    EXPECT_EQ(credits.size(), 1u);
    EXPECT_EQ(DataHelper::getCoin(), 120);
    EXPECT_EQ(store->consumed.size(), 2u);

    androidConsumeSuccess("vemko.coins.small");
    // The restart reads back what the purchase wrote: the order's mark outlives the consumption,
    // while the pack's need-consume entry is gone after androidConsumeSuccess.
    startGame();
    EXPECT_EQ(DataHelper::getCoin(), 120);
    EXPECT_TRUE(DataHelper::getPurchasedOrder("GPA.1"));
    EXPECT_EQ(DataHelper::getNeedConsumeItem("vemko.coins.small"), std::nullopt);
}

TEST_F(Store, TheInventoryCreditsUnrecordedOrdersSilentlyAndConsumesRecordedOnes) {
    androidPurchaseSuccess(record("GPA.1"));
    store->consumed.clear();
    const std::string inventory = "[" + record("GPA.1") + "," + record("GPA.2", "vemko.coins.bag") + "]";
    androidQueryInventorySuccess(inventory);
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_TRUE(credits[1].silent);
    EXPECT_EQ(credits[1].sku, "vemko.coins.bag");
    // 120 for GPA.1 from the purchase answer plus 800 for GPA.2 from the inventory.
    EXPECT_EQ(DataHelper::getCoin(), 920);
    ASSERT_EQ(store->consumed.size(), 1u) << "the silent credit is consumed when the store lists it again";
    EXPECT_EQ(platform::parseJson(store->consumed[0].first), platform::parseJson(record("GPA.1")));
    EXPECT_EQ(store->consumed[0].second, "sig-GPA.1");

    androidQueryInventorySuccess(inventory);
    EXPECT_EQ(credits.size(), 2u);
    EXPECT_EQ(DataHelper::getCoin(), 920);
    // Both orders are marked by now, so this answer adds two requests to the earlier one.
    EXPECT_EQ(store->consumed.size(), 3u);

    androidQueryInventorySuccess("[]");
    EXPECT_EQ(store->consumed.size(), 3u);
}

TEST_F(Store, APurchaseAnswerAndAnInventoryInEitherOrderCreditOnce) {
    // Whichever answer comes first credits the order and marks it, and the second finds the mark.
    const std::vector<std::vector<std::function<void()>>> orders = {
        {[] { androidPurchaseSuccess(record("GPA.7")); }, [] { androidQueryInventorySuccess("[" + record("GPA.7") + "]"); }},
        {[] { androidQueryInventorySuccess("[" + record("GPA.7") + "]"); }, [] { androidPurchaseSuccess(record("GPA.7")); }},
    };
    for (const auto& answers : orders) {
        std::filesystem::remove(dir / UserDefault::FILE_NAME);
        // Both sequences use GPA.7, so a mark left by the first would keep the second from
        // crediting.
        killAndRestartFrom("");
        for (const auto& answer : answers) answer();
        EXPECT_EQ(credits.size(), 1u);
        EXPECT_EQ(DataHelper::getCoin(), 120);
    }
}

// A kill at any moment leaves the save file with both the order's mark and its coins, or neither.
TEST_F(Store, AKillInTheMiddleNeitherLosesNorDoublesThePack) {
    // Killed while the shop credits: nothing of the order was written yet.
    std::string onDisk;
    // Copies the file after the coins have changed in memory and before Iap saves the order, the
    // moment at which a kill could split the two.
    onCredit = [&] { onDisk = savedBytes(); };
    androidPurchaseSuccess(record("GPA.9"));
    onCredit = {};
    killAndRestartFrom(onDisk);
    // Neither the 120 coins nor the mark had reached the disk, so the listed order still counts as
    // new.
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_FALSE(DataHelper::getPurchasedOrder("GPA.9"));
    androidQueryInventorySuccess("[" + record("GPA.9") + "]");  // the store still holds it
    EXPECT_EQ(DataHelper::getCoin(), 120);

    // Killed after crediting, before the store confirmed the consumption.
    killAndRestartFrom(savedBytes());
    EXPECT_EQ(DataHelper::getCoin(), 120);
    EXPECT_TRUE(DataHelper::getPurchasedOrder("GPA.9"));
    androidQueryInventorySuccess("[" + record("GPA.9") + "]");
    // The restart emptied credits, so staying empty means the listed order was recognised by its
    // saved mark and went straight to consumption.
    EXPECT_TRUE(credits.empty());
    EXPECT_EQ(DataHelper::getCoin(), 120);
    ASSERT_EQ(store->consumed.size(), 1u);
}

TEST_F(Store, AShopThatFailsLeavesTheOrderToCreditLater) {
    throwInShop = true;
    // The shop's exception passes through Iap to the caller and the order stays unmarked, which is
    // what allows the second answer to credit it.
    EXPECT_THROW(androidQueryInventorySuccess("[" + record("GPA.3") + "]"), std::runtime_error);
    EXPECT_FALSE(DataHelper::getPurchasedOrder("GPA.3"));
    throwInShop = false;
    androidQueryInventorySuccess("[" + record("GPA.3") + "]");
    EXPECT_EQ(credits.size(), 1u);
    EXPECT_EQ(DataHelper::getCoin(), 120);
}

TEST_F(Store, AnswersThatAreNotPurchasesCreditNothing) {
    // In turn: no JSON, a list instead of a record, no order id, an empty one, a number for one,
    // and a record well-formed but for its text of more than 102400 bytes.
    for (const std::string& answer : {std::string("not json"), std::string("[]"), std::string(R"({"productId": "vemko.coins.small"})"),
                                      std::string(R"({"orderId": "", "productId": "vemko.coins.small"})"),
                                      std::string(R"({"orderId": 5, "productId": "vemko.coins.small"})"),
                                      R"({"orderId": "GPA.big", "productId": "vemko.coins.small", "pad": ")" +
                                          std::string(100 * 1024, 'x') + "\"}"}) {
        androidPurchaseSuccess(answer);
    }
    // An object instead of a list, no JSON, and a list whose entries are not objects.
    for (const std::string& inventory : {std::string("{}"), std::string("not json"), std::string("[1, \"two\", null]")}) {
        androidQueryInventorySuccess(inventory);
    }
    EXPECT_TRUE(credits.empty());
    EXPECT_TRUE(store->consumed.empty());
    EXPECT_EQ(DataHelper::getCoin(), 0);

    // One bad record does not hide the good ones after it.
    androidQueryInventorySuccess(R"([{"productId": "x"}, )" + record("GPA.4") + "]");
    EXPECT_EQ(credits.size(), 1u);
}

TEST_F(Store, AFailedPurchaseQueriesTheInventoryAndNamesTheStartedPack) {
    // The sku is remembered from here because androidPurchaseFail brings just a reason; the fail
    // callback gets the two together, and the name is cleared afterwards.
    Iap::purchaseItem("vemko.coins.bag");
    EXPECT_EQ(store->purchases, std::vector<std::string>{"vemko.coins.bag"});
    EXPECT_EQ(Iap::currentPurchaseSku(), "vemko.coins.bag");
    androidPurchaseFail("cancelled");
    ASSERT_EQ(store->queries.size(), 1u);
    EXPECT_EQ(platform::parseJson(store->queries[0]), nlohmann::json({"vemko.coins.small", "vemko.coins.bag"}));
    EXPECT_EQ(failures, (std::vector<std::pair<std::string, std::string>>{{"vemko.coins.bag", "cancelled"}}));
    EXPECT_EQ(Iap::currentPurchaseSku(), "");
}

// The desktop build simulates a purchase from its test answers and records nothing.
TEST_F(Store, TheDesktopSimulatesPurchasesFromItsTestAnswers) {
    struct Case {
        const char* answers;
        std::string outcome;  // "success", "silent" or the failure reason
    };
    // The answer picks the path: a missing key acts like 1, a normal purchase, 2 credits silently,
    // and 3 or the string "1" fails, so the type matters as well as the value.
    const std::vector<Case> cases = {
        {R"({})", "success"},
        {R"({"PurchaseItemSuccess": 1})", "success"},
        {R"({"PurchaseItemSuccess": 2})", "silent"},
        {R"({"PurchaseItemSuccess": 3})", "error"},
        {R"({"PurchaseItemSuccess": "1"})", "error"},
    };
    for (const auto& c : cases) {
        writeTestAnswers(c.answers);
        Iap::setHost(nullptr);
        credits.clear();
        failures.clear();
        Iap::purchaseItem("vemko.coins.small");
        if (c.outcome == "success" || c.outcome == "silent") {
            ASSERT_EQ(credits.size(), 1u) << c.answers;
            EXPECT_EQ(credits[0].silent, c.outcome == "silent") << c.answers;
        } else {
            EXPECT_EQ(failures, (std::vector<std::pair<std::string, std::string>>{{"vemko.coins.small", c.outcome}}))
                << c.answers;
        }
    }
    EXPECT_EQ(UserDefault::getKeyValue("needconsume_vemko.coins.small"), nullptr);
    EXPECT_TRUE(Iap::isBillingSupport().value_or(false)) << "the desktop host offers billing unless told otherwise";

    const auto order = Iap::makeFakeOrder("vemko.coins.bag");
    EXPECT_EQ(order["signature"], "");
    // The purchase record is a JSON text inside the order, under origiginaljson, so it is parsed
    // separately.
    const auto original = platform::parseJson(order["origiginaljson"].get<std::string>()).value_or(nullptr);
    EXPECT_TRUE(original["orderId"].get<std::string>().starts_with("GPA."));
    EXPECT_EQ(original["productId"], "vemko.coins.bag");
    EXPECT_EQ(original["purchaseState"], 0);
    EXPECT_EQ(original["packageName"], "simulator");
    EXPECT_TRUE(original["purchaseTime"].is_number());
}

TEST_F(Store, ADownloadedPackageCannotChangeTheTestAnswers) {
    writeTestAnswers(R"({"PurchaseItemSuccess": 2})");
    const std::filesystem::path package = dir / "0123456789abcdef0123456789abcdef";
    std::filesystem::create_directories(package / "hd");
    // If this file were read instead of the packaged one, 3 would make the purchase fail and
    // credits would stay empty; the silent credit shows that the packaged 2 was used.
    std::ofstream(package / "hd" / "socialtest.json") << R"({"PurchaseItemSuccess": 3})";
    ASSERT_TRUE(Helper::addSearchPath(package.string() + "/", true));
    Iap::setHost(nullptr);
    Iap::purchaseItem("vemko.coins.small");
    // Taken off before the assertions, because a failing ASSERT returns from the test at once and
    // would leave the path in place.
    Helper::removeSearchPath(package.string() + "/");
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_TRUE(credits[0].silent);
}

}  // namespace
