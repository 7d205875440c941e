/*
 * Checks how the rows of a level's rank table are put together, ordered and remembered. A test
 * builds a RankTable from the loaded virtual players, inserts those of one level and reads the
 * sorted rows back as pairs of name and score. The log-in, the best scores and the remembered draw
 * live in global stores, so a test sets them before the step that should see them. Server answers
 * are written as JSON and passed straight to the table.
 */
#include "SocialFixture.h"

#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"
#include "social/RankTable.h"

#include <set>

namespace {

class RankRows : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        players = VirtualPlayers::load();
        // A fatal failure in the set-up keeps the test body from running. The bodies index the
        // first players and expect three different ones to be drawn.
        ASSERT_GE(players.size(), 3u);
    }

    // Names and scores of the level's rows after a sort, top first.
    std::vector<std::pair<std::string, long long>> sorted(RankTable& table, int level) {
        RankInfoList* list = table.find(level);
        // GoogleTest's fatal checks need a function that returns void, so a missing level is noted
        // as a failure and gives no rows.
        EXPECT_TRUE(list);
        if (!list) return {};
        table.sortRankinfolist(*list);
        std::vector<std::pair<std::string, long long>> rows;
        for (const auto& info : list->rank) rows.emplace_back(info.name, info.score);
        return rows;
    }

    static nlohmann::json rankAnswer(int level, const nlohmann::json& entries) {
        return {{"level", level}, {"rank", entries}};
    }

    void logIn() {
        SocialUserDefault::setFacebookLogin(true);
        SocialUserDefault::setFacebookInfo(R"({"sid": "me"})");
    }

    std::vector<VirtualPlayers::Player> players;
};

TEST_F(RankRows, LoggedOutANewLevelShowsTheVirtualPlayersByTheirStarsAndMeLast) {
    RankTable table(players);
    table.insertVirtualPlayer(1);
    const auto rows = sorted(table, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].second, shippedStarScore(1, 2));
    EXPECT_EQ(rows[1].second, shippedStarScore(1, 1));
    EXPECT_EQ(rows[2].second, shippedStarScore(1, 0));
    EXPECT_EQ(rows[3], (std::pair<std::string, long long>{"Me", 0}));
    // The first drawn player has the one-star score, the third the three-star one.
    const auto chosen = UserDefault::getKeyValue("virtual_player1");
    ASSERT_TRUE(chosen.is_array());
    // The stored numbers count from 1, so a stored 1 means players[0]. The draw runs from the
    // lowest score up and the rows from the highest down, which puts chosen[0] in rows[2].
    EXPECT_EQ(rows[2].first, players[chosen[0].get<std::size_t>() - 1].name);
    EXPECT_EQ(rows[0].first, players[chosen[2].get<std::size_t>() - 1].name);
    // Their pictures are in the shared cache under their ids.
    EXPECT_TRUE(SocialHelper::GetSocialIconTexture(players[chosen[0].get<std::size_t>() - 1].sid));
}

TEST_F(RankRows, TheBestScoreBetweenTwoAndThreeStarsComesSecond) {
    // With star scores of 1000 and 2000 this gives 1500, which belongs under the three-star row
    // and over the two-star one.
    const long long best = (shippedStarScore(7, 1) + shippedStarScore(7, 2)) / 2;
    DataHelper::setLevelScore(7, best);
    RankTable table(players);
    table.insertVirtualPlayer(7);
    const auto rows = sorted(table, 7);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (std::pair<std::string, long long>{"Me", best}));
}

TEST_F(RankRows, ALevelKeepsTheVirtualPlayersDrawnAtItsFirstShow) {
    RankTable table(players);
    table.insertVirtualPlayer(5);
    const auto chosen = UserDefault::getKeyValue("virtual_player5");
    ASSERT_EQ(chosen.size(), 3u);
    // The set drops repeats, so three entries in it show that no player was drawn twice.
    std::set<int> distinct;
    for (const auto& index : chosen) {
        ASSERT_TRUE(index.is_number_integer());
        EXPECT_GE(index.get<int>(), 1);
        EXPECT_LE(index.get<std::size_t>(), players.size());
        distinct.insert(index.get<int>());
    }
    EXPECT_EQ(distinct.size(), 3u);
    const auto first = sorted(table, 5);
    // The flush comes before the restart because the later table works from a new store over the
    // same folder.
    DataHelper::flush();
    restart();
    RankTable later(VirtualPlayers::load());
    later.insertVirtualPlayer(5);
    EXPECT_EQ(sorted(later, 5), first);
}

TEST_F(RankRows, ARememberedPlayerTheFileNoLongerHasIsLeftOut) {
    // 2 stands for players[1] and 1 for players[0]. 99 lies past the end of the list and "1" is a
    // text, so neither gives a row or uses up a star score.
    UserDefault::setKeyValue("virtual_player3", nlohmann::json::parse(R"([2, 99, "1", 1])"));
    RankTable table(players);
    table.insertVirtualPlayer(3);
    const auto rows = sorted(table, 3);
    ASSERT_EQ(rows.size(), 3u);  // two players and "Me"
    EXPECT_EQ(rows[0].first, players[0].name);  // the second remembered has the two-star score
    EXPECT_EQ(rows[1].first, players[1].name);
}

TEST_F(RankRows, FriendsOfTheShownLevelJoinOnceAndThePlayerStaysMe) {
    logIn();
    DataHelper::setLevelScore(2, 2000);
    RankTable table(players);
    table.insertVirtualPlayer(2);
    sorted(table, 2);
    nlohmann::json friends = nlohmann::json::array();
    const long long top = shippedStarScore(2, 2);
    // The scores go up in steps of 100: F1 gets top - 800 and F8 gets top - 100, right behind the
    // three-star virtual player.
    for (int i = 1; i <= 8; ++i) friends.push_back({{"sid", "f" + std::to_string(i)}, {"name", "F" + std::to_string(i)}, {"score", top - (9 - i) * 100}});
    // This row carries the player's own id. If it were let in, its 99999 would lead the table; the
    // second f1 below would make a thirteenth row.
    friends.push_back({{"sid", "me"}, {"name", "Server's me"}, {"score", 99999}});
    friends.push_back({{"sid", "f1"}, {"name", "F1 again"}, {"score", 1}});
    EXPECT_TRUE(table.addRankAnswer(rankAnswer(2, friends), 2));
    const auto rows = sorted(table, 2);
    ASSERT_EQ(rows.size(), 12u);  // 3 virtual + Me + 8 friends
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.first == "Me"; }), 1);
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), std::pair<std::string, long long>{"Me", 2000}) != rows.end());
    EXPECT_EQ(rows[0].second, top);
    EXPECT_EQ(rows[1], (std::pair<std::string, long long>{"F8", top - 100}));
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; }));
}

TEST_F(RankRows, AnswersForAnotherLevelOrWhileLoggedOutChangeNothing) {
    RankTable table(players);
    table.insertVirtualPlayer(2);
    const auto before = sorted(table, 2);
    const nlohmann::json entries = nlohmann::json::parse(R"([{"sid": "f1", "name": "F", "score": 5}])");
    EXPECT_FALSE(table.addRankAnswer(rankAnswer(2, entries), 2));  // logged out
    logIn();
    EXPECT_FALSE(table.addRankAnswer(rankAnswer(3, entries), 2));
    EXPECT_FALSE(table.addRankAnswer(nlohmann::json::object(), 2));
    EXPECT_EQ(sorted(table, 2).size(), before.size());
}

TEST_F(RankRows, OnceThePlayerHasAnIdTheIdLessMeGivesWay) {
    RankTable table(players);
    table.insertVirtualPlayer(2);
    // Sorting while logged out leaves a "Me" without an id in the table. The sort after the log-in
    // has to replace that row, not add to it, so the count stays at three virtual players and one
    // "Me".
    sorted(table, 2);
    logIn();
    sorted(table, 2);
    const RankInfoList* list = table.find(2);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rank.size(), 4u);
    const auto me = std::find_if(list->rank.begin(), list->rank.end(), [](const RankInfo& info) { return info.name == "Me"; });
    ASSERT_NE(me, list->rank.end());
    EXPECT_EQ(me->sid, "me");
}

TEST(VirtualPlayersFile, RecordsWithoutANameAndAnIdAreSkipped) {
    // A bad picture costs only the texture, so A stays. The next four lack an id, lack a name,
    // have a number as name, or are no object, which leaves A and E.
    const auto players = VirtualPlayers::read(R"([{"name": "A", "sid": "a", "icon": "not base64"},
                                                  {"name": "B"}, {"sid": "c"}, {"name": 7, "sid": "d"}, 5,
                                                  {"name": "E", "sid": "e"}])");
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].sid, "a");
    EXPECT_FALSE(players[0].texture);
    EXPECT_EQ(players[1].sid, "e");
    EXPECT_TRUE(VirtualPlayers::read("{}").empty());
    EXPECT_TRUE(VirtualPlayers::read("not json").empty());
}

}  // namespace
