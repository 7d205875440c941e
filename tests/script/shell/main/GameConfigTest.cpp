/*
 * Feeds GameConfig in-memory documents through two readers, one for the search paths and one for
 * the packaged copy, and checks what its lookups return or throw. The document is read at the
 * first lookup and never again, even when it is missing or broken, which the read counters prove.
 * Ordinary keys come from the searched document and server names from the packaged one.
 */
#include "script/shell/GameConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// Serves documents by file name and counts the reads, standing in for the search paths.
struct FakeFiles {
    std::map<std::string, std::string> files;
    int reads = 0;

    // The reader keeps a pointer to this object, so the object must outlive the GameConfig using
    // it and must not be moved. A miss counts as a read too, which lets the tests see repeated
    // attempts on a missing file.
    GameConfig::Reader reader() {
        return [this](const std::string& name) -> std::optional<std::string> {
            ++reads;
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return found->second;
        };
    }
};

class GameConfigTest : public ::testing::Test {
protected:
    // Has to run before the first lookup, as a document set later would not be read.
    void useDocument(const std::string& text) { searched.files["gameconfig.json"] = text; }

    // Both fakes must stay declared above config: members are initialised in declaration order,
    // and config is built from their readers.
    FakeFiles searched;
    FakeFiles packaged;
    GameConfig config{searched.reader(), packaged.reader()};
};

TEST_F(GameConfigTest, ReadsTheDocumentOnceForEveryLookup) {
    useDocument(R"({"GridColumn": 9, "GridRow": 10})");
    EXPECT_FALSE(config.isLoad());
    EXPECT_EQ(config.Get("GridColumn"), nlohmann::json(9));
    EXPECT_EQ(config.getInt("GridColumn"), 9);
    EXPECT_EQ(config.getInt("GridRow"), 10);
    EXPECT_EQ(config.Get("Absent"), std::nullopt);
    EXPECT_TRUE(config.isLoad());
    // Five lookups, one of them for an absent key, share a single read.
    EXPECT_EQ(searched.reads, 1);
}

struct FallbackCase {
    const char* document;
    int startLevel;
    int socialIcons;
    int rankEntries;
};

class GameConfigFallbackTest : public GameConfigTest,
                               public ::testing::WithParamInterface<FallbackCase> {};

// A stored false is treated like an absent key, while 0 is a real setting and is kept. StartLevel
// therefore gives 1 for false but 0 for 0.
TEST_P(GameConfigFallbackTest, AppliesOnlyToAbsentOrFalse) {
    useDocument(GetParam().document);
    EXPECT_EQ(config.getStartLevel(), GetParam().startLevel);
    EXPECT_EQ(config.getSocialIconNumber(), GetParam().socialIcons);
    EXPECT_EQ(config.getRankInfoListNumber(), GetParam().rankEntries);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameConfigFallbackTest,
    ::testing::Values(
        FallbackCase{R"({})", 1, 3, 10},
        FallbackCase{R"({"StartLevel": false, "SocialIconNumber": false, "RankInfoListNumber": false})",
                     1, 3, 10},
        FallbackCase{R"({"StartLevel": 0, "SocialIconNumber": 0, "RankInfoListNumber": 0})", 0, 0, 0},
        FallbackCase{R"({"StartLevel": 7, "SocialIconNumber": 5, "RankInfoListNumber": 20})", 7, 5,
                     20}));

// getInt takes 12.0, as it is whole, but refuses 0.25 and also 1e12, which does not fit an int; it
// throws instead of clamping. getObject accepts arrays as well as objects. GridColumn is not in
// the document, so that line covers the absent key.
TEST_F(GameConfigTest, TypedLookupsRefuseAbsentOrMistypedKeys) {
    useDocument(R"({"SwapMoveTime": 0.25, "CompleteSprite": "done.png", "GridRow": "ten",
                    "CloudConfig": [5, 10], "AddMoves": {"Count": 5, "Cost": 9}, "Huge": 1e12, "Whole": 12.0})");
    EXPECT_DOUBLE_EQ(config.getNumber("SwapMoveTime"), 0.25);
    EXPECT_EQ(config.getString("CompleteSprite"), "done.png");
    EXPECT_EQ(config.getObject("CloudConfig"), nlohmann::json({5, 10}));
    EXPECT_EQ(config.getObject("AddMoves")["Cost"], 9);
    EXPECT_EQ(config.getInt("Whole"), 12);
    EXPECT_THROW(config.getInt("Huge"), std::runtime_error);
    EXPECT_THROW(config.getInt("GridRow"), std::runtime_error);
    EXPECT_THROW(config.getInt("SwapMoveTime"), std::runtime_error);
    EXPECT_THROW(config.getNumber("GridColumn"), std::runtime_error);
    EXPECT_THROW(config.getString("CloudConfig"), std::runtime_error);
    EXPECT_THROW(config.getObject("CompleteSprite"), std::runtime_error);
}

TEST_F(GameConfigTest, BrokenDocumentFailsEveryLookupWithoutRereading) {
    // Empty text, truncated JSON, and valid JSON that is not an object.
    for (const auto* text : {"", "{\"GridColumn\": 9", "[1, 2]"}) {
        FakeFiles files;
        files.files["gameconfig.json"] = text;
        GameConfig broken(files.reader(), files.reader());
        EXPECT_THROW(broken.Get("GridColumn"), std::runtime_error) << text;
        // A broken document must not be mistaken for an absent key, which would give the fallback
        // 1 here.
        EXPECT_THROW(broken.getStartLevel(), std::runtime_error) << text;
        // True after a failed load as well: it tells that loading was attempted, not that it
        // succeeded.
        EXPECT_TRUE(broken.isLoad());
        EXPECT_EQ(files.reads, 1) << text;
    }
}

TEST_F(GameConfigTest, MissingDocumentFails) {
    EXPECT_THROW(config.Get("GridColumn"), std::runtime_error);
    // The second lookup must fail again without asking the reader, so the count below stays at 1.
    EXPECT_THROW(config.Get("GridColumn"), std::runtime_error);
    EXPECT_EQ(searched.reads, 1);
}

TEST_F(GameConfigTest, ListsTheProductIdOfEveryCoinPack) {
    useDocument(R"({"buyCoinCount": {
        "shop_1": {"sku": "coins.small", "count": 100, "title": "A", "price": "1", "coinRes": "a.png"},
        "shop_2": {"sku": "coins.large", "count": 900, "title": "B", "price": "5", "coinRes": "b.png",
                   "coinMarkRes": "best.png"}}})");
    // Sorted because the test does not rely on the order in which the ids are returned.
    auto skus = config.GetIapItemSkus();
    std::sort(skus.begin(), skus.end());
    EXPECT_EQ(skus, (std::vector<std::string>{"coins.large", "coins.small"}));
}

TEST_F(GameConfigTest, NoCoinPacksGiveNoProductIds) {
    useDocument(R"({"buyCoinCount": {}})");
    EXPECT_TRUE(config.GetIapItemSkus().empty());
}

// GridColumn is 8 from the searched document although the packaged one says 9, while LogServer
// takes the packaged value although the searched one has its own. A server that is not listed
// gives nullopt, and the four server lookups cost one read.
TEST_F(GameConfigTest, ServersComeFromThePackagedDocumentOnly) {
    useDocument(R"({"LogServer": "collector.example.invalid", "GridColumn": 8})");
    packaged.files["gameconfig.json"] = R"({"LogServer": "log.vemko.test", "AppServer": "app.vemko.test",
                                            "StracyServer": "plan.vemko.test", "GridColumn": 9})";
    EXPECT_EQ(config.getInt("GridColumn"), 8);
    EXPECT_EQ(config.getServer("LogServer"), "log.vemko.test");
    EXPECT_EQ(config.getServer("AppServer"), "app.vemko.test");
    EXPECT_EQ(config.getServer("StracyServer"), "plan.vemko.test");
    EXPECT_EQ(config.getServer("DebugServer"), std::nullopt);
    EXPECT_EQ(packaged.reads, 1);
}

}  // namespace
