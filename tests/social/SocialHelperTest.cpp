/*
 * Checks what follows a log-in: the friends and pending scores go up to the server, the friends'
 * highest levels come back, and the map is told to redraw. The desktop's test answers start the
 * chain, the local server replies to the requests, and the tests run frames until the replies have
 * been handled. Two hooks count the calls made to the map. The last tests cover the plain text
 * helpers for names and need no fixture.
 */
#include "SocialFixture.h"

#include "script/shell/DataHelper.h"
#include "social/Social.h"
#include "social/SocialConst.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

class SocialHelperTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The base set-up resets the helper, so the hooks are set after it.
        SocialHelper::setMapHooks({[this] { ++mapRefreshes; }, [this] { ++highlights; }});
    }

    // A log-in from the title: the four callback kinds, then the desktop's answers.
    void logIn(const nlohmann::json& friends) {
        // No delay is given, so the answers come inside facebookLogin itself. The file and the
        // callbacks must therefore be in place before that call. Only friend "a" has a picture.
        writeTestAnswers(nlohmann::json{{"LoginSuccess", true},
                                        {"FacebookPlayerInfo", {{"sid", "me"}}},
                                        {"FriendsInfo", friends},
                                        {"UserIconData", {{{"sid", "a"}, {"facebookicon", pictureText()}}}}}
                             .dump());
        SocialHelper::registerLoginCallbacks([] {}, [](const nlohmann::json&) {});
        Social::facebookLogin(SocialConst::TIME_FOR_LOGIN);
    }

    int mapRefreshes = 0;
    int highlights = 0;
};

TEST_F(SocialHelperTest, ALogInUploadsFriendsThenAsksTheirHighestLevels) {
    // The reply is prepared before the log-in because the log-in sets off the requests by itself.
    server.answer(TestServer::FRIENDS_MAX_LEVEL,
                  Reply::text(R"([{"sid": "a", "maxlevel": 7, "score": 10}, {"sid": "b", "maxlevel": 3, "score": 50},
                                  {"sid": "c", "maxlevel": 7, "score": 90}])"));
    EXPECT_TRUE(SocialHelper::GetFriendsByLevel(7).empty());
    logIn(nlohmann::json::parse(R"([{"sid": "a"}, {"sid": "b"}, {"sid": "c"}])"));
    // The question goes out only after the friends' upload has succeeded, so frames are run until
    // the final list is there, not for a fixed time.
    ASSERT_TRUE(pumpUntil([] { return SocialHelper::friendsMaxLevelInfo().size() == 3; }));
    const auto friendsUpload = server.requestsTo(TestServer::PUT_FRIENDS);
    ASSERT_EQ(friendsUpload.size(), 1u);
    EXPECT_EQ(formRequest(friendsUpload[0]), nlohmann::json::parse(R"({"sid": "me", "friends": [{"sid": "a"}, {"sid": "b"}, {"sid": "c"}]})"));
    EXPECT_EQ(server.requestsTo(TestServer::FRIENDS_MAX_LEVEL).size(), 1u);
    const auto atSeven = SocialHelper::GetFriendsByLevel(7);
    // Friends a and c stand at level 7 and b at 3. They keep the server's order, although c has
    // the higher score.
    ASSERT_EQ(atSeven.size(), 2u);
    EXPECT_EQ(atSeven[0]["sid"], "a");
    EXPECT_EQ(atSeven[1]["sid"], "c");
    EXPECT_TRUE(SocialHelper::GetFriendsByLevel(4).empty());
    EXPECT_GE(mapRefreshes, 1);
    // The picture arrived meanwhile and went into the cache.
    EXPECT_TRUE(SocialHelper::GetSocialIconTexture("a"));
    EXPECT_GE(highlights, 1);

    // A log-out empties the list, and the map takes its friends off the buttons.
    const int before = mapRefreshes;
    // The refresh count is taken just before, so that exactly one more call can be put down to the
    // clearing.
    SocialHelper::clearFriendsMaxLevelInfo();
    EXPECT_TRUE(SocialHelper::GetFriendsByLevel(7).empty());
    EXPECT_EQ(mapRefreshes, before + 1);
}

TEST_F(SocialHelperTest, TheProfileUploadsThePendingBestScores) {
    // The score is set before the log-in, so it is still waiting when the profile arrives and sets
    // off the upload.
    DataHelper::setLevelScore(3, 1200);
    logIn(nlohmann::json::array());
    settle();
    const auto scores = server.requestsTo(TestServer::PUT_LEVEL_SCORE);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(formRequest(scores[0])["levelinfos"], nlohmann::json::parse(R"([{"level": 3, "score": 1200}])"));
}

TEST_F(SocialHelperTest, FailedUploadsAndQuestionsChangeNothing) {
    // The failed upload has to end the chain, so no question about levels may reach the server.
    server.answer(TestServer::PUT_FRIENDS, Reply::text("", 500));
    logIn(nlohmann::json::parse(R"([{"sid": "a"}])"));
    settle();
    EXPECT_TRUE(server.requestsTo(TestServer::FRIENDS_MAX_LEVEL).empty());
    server.answer(TestServer::FRIENDS_MAX_LEVEL, Reply::text("not json"));
    // Asking directly goes round the failed upload. The one request shows that the question was
    // sent, and the empty list that its unreadable answer was dropped.
    SocialHelper::updatePlayerMaxLevel();
    settle();
    EXPECT_EQ(server.requestsTo(TestServer::FRIENDS_MAX_LEVEL).size(), 1u);
    EXPECT_TRUE(SocialHelper::friendsMaxLevelInfo().empty());
}

TEST_F(SocialHelperTest, LoggedOutTheCallbacksDoNothing) {
    SocialHelper::GetFriendsSuccessCallback(nlohmann::json::parse(R"([{"sid": "a"}])"));
    SocialHelper::GetPlayerInfoSuccess(nlohmann::json::parse(R"({"sid": "me"})"));
    SocialHelper::updatePlayerMaxLevel();
    SocialHelper::FacebookGetIconSuccessCallback("a", platform::Texture::createBlank(4, 4));
    settle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(SocialHelper::GetSocialIconTexture("a"));
    // The counters only go up, so a sum of 0 means that neither hook was called.
    EXPECT_EQ(mapRefreshes + highlights, 0);
}

TEST(SocialNames, LongNamesAreCutAtACharacterBoundary) {
    // The limits count bytes, not letters. A name of more than 12 bytes keeps at most 9 and gains
    // three dots, so the result fits in 12 again. A missing name stays missing and does not become
    // an empty one.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {"Maximilianus", "Maximilianus"},             // 12 bytes stay whole
        {"Maximilianusz", "Maximilia..."},            // 13 bytes: the first 9 and "..."
        {"Jo", "Jo"},
        {"", ""},
        {std::nullopt, std::nullopt},
        // "ë" takes two bytes; the cut after byte 9 falls inside the second one and moves back.
        {"AZoë Zoë Zoë", "AZoë Zo..."},
        {"ÅÅÅÅÅÅÅ", "ÅÅÅÅ..."},                      // 14 bytes; byte 9 is inside the fifth letter
        {"日本語の名前です", "日本語..."},             // 24 bytes; 9 is a boundary
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(SocialHelper::resetNameString(name), shown) << name.value_or("(none)");
    }
}

TEST(SocialNames, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(SocialHelper::splitstring("Ada King Lovelace", " "), (Pieces{"Ada", "King", "Lovelace"}));
    EXPECT_EQ(SocialHelper::splitstring("Ada", " "), Pieces{"Ada"});
    // A text with n separators gives n + 1 pieces: the three spaces here give four, with empty
    // ones at the start, between the two last spaces and at the end. An empty text gives one empty
    // piece.
    EXPECT_EQ(SocialHelper::splitstring(" Ada  ", " "), (Pieces{"", "Ada", "", ""}));
    EXPECT_EQ(SocialHelper::splitstring("", " "), Pieces{""});
}

}  // namespace
