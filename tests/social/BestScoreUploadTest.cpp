/*
 * Runs the upload of best scores against a local test server and compares what each request
 * carried with the flags left behind. Scores and flags live in DataHelper, with the flag's key
 * built from level and player id. A level is carried while it has a score and its flag is unset,
 * and a successful answer sets the flag for the carried levels. Since answers arrive later, the
 * tests settle before they read flags or requests.
 */
#include "SocialFixture.h"

#include "script/shell/DataHelper.h"
#include "social/UpdateMaskScore.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

class BestScoreUpload : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        SocialUserDefault::setFacebookLogin(true);
        SocialUserDefault::setFacebookInfo(R"({"sid": "me"})");
    }

    // The player id is part of the key, so a flag can still be read for "me" after the log-out has
    // cleared the stored profile.
    static bool flag(int level, const std::string& sid = "me") {
        return DataHelper::getMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, sid));
    }
    static void setFlag(int level, bool value) {
        DataHelper::setMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, "me"), value);
    }

    // The level lists the uploads so far carried, in order.
    std::vector<nlohmann::json> uploads() {
        // Settling first gives an upload that was just started time to reach the server; otherwise
        // the list could come back too short.
        settle();
        std::vector<nlohmann::json> carried;
        for (const auto& request : server.requestsTo(TestServer::PUT_LEVEL_SCORE)) {
            carried.push_back(formRequest(request)["levelinfos"]);
        }
        return carried;
    }
};

TEST_F(BestScoreUpload, CarriesEveryLevelWithABestScoreWhoseFlagIsNotSet) {
    DataHelper::setLevelScore(2, 500);
    DataHelper::setLevelScore(3, 300);
    DataHelper::setLevelScore(5, 900);
    // Level 3 has a score but counts as already carried, so its 300 must be absent from the list
    // while 2 and 5 go.
    setFlag(3, true);
    UpdateMaskScore::putUpdateScore();
    const auto carried = uploads();
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0], nlohmann::json::parse(R"([{"level": 2, "score": 500}, {"level": 5, "score": 900}])"));
    EXPECT_EQ(formRequest(server.requestsTo(TestServer::PUT_LEVEL_SCORE)[0])["sid"], "me");
    EXPECT_TRUE(flag(2));
    EXPECT_TRUE(flag(5));
    // Only the levels it carried: a level without a score keeps waiting for its first win.
    EXPECT_FALSE(flag(1));
    EXPECT_FALSE(flag(4));
}

TEST_F(BestScoreUpload, NothingPendingStillSendsAnEmptyList) {
    UpdateMaskScore::putUpdateScore();
    EXPECT_EQ(uploads(), std::vector<nlohmann::json>{nlohmann::json::array()});
    EXPECT_FALSE(flag(1));
}

TEST_F(BestScoreUpload, AFailedUploadLeavesEveryFlagAndTheNextOneCarriesTheLevelsAgain) {
    DataHelper::setLevelScore(4, 700);
    // Two kinds of failure are tried, an error status and a connection dropped without an answer.
    // Each must leave level 4 pending.
    for (const Reply& reply : {Reply::text("busy", 503), Reply::drop()}) {
        server.queue(TestServer::PUT_LEVEL_SCORE, {reply});
        UpdateMaskScore::putUpdateScore();
        settle();
        EXPECT_FALSE(flag(4));
    }
    UpdateMaskScore::putUpdateScore();
    const auto carried = uploads();
    // Two failed requests and the final successful one make three, all with the same single level.
    ASSERT_EQ(carried.size(), 3u);
    for (const auto& levels : carried) EXPECT_EQ(levels, nlohmann::json::parse(R"([{"level": 4, "score": 700}])"));
    EXPECT_TRUE(flag(4));
}

TEST_F(BestScoreUpload, ABetterScoreStoredWhileAnUploadIsUnderWayStillHasToGo) {
    DataHelper::setLevelScore(2, 500);
    DataHelper::setLevelScore(6, 100);
    Reply slow = Reply::text("ok");
    slow.delaySeconds = 0.3;
    server.queue(TestServer::PUT_LEVEL_SCORE, {slow});
    UpdateMaskScore::putUpdateScore();
    // The request must have arrived, carrying 500 for level 2, before the better score is stored;
    // otherwise 800 might travel in it and the test would prove nothing.
    ASSERT_TRUE(pumpUntil([this] { return !server.requestsTo(TestServer::PUT_LEVEL_SCORE).empty(); }));
    // The win's result is stored as the level scene stores it; its own upload fails.
    DataHelper::setLevelScore(2, 800);
    // The flag is still unset here, so this write changes no value. The late answer must
    // nevertheless skip level 2, whose 800 was not carried, and mark level 6.
    setFlag(2, false);
    settle();
    EXPECT_FALSE(flag(2));
    EXPECT_TRUE(flag(6));
}

TEST_F(BestScoreUpload, NothingGoesWithoutTheLogInOrWithoutAnId) {
    DataHelper::setLevelScore(2, 500);
    // The two conditions are tried apart: first logged in without a profile, then with a profile
    // but logged out.
    SocialUserDefault::setFacebookInfo(std::nullopt);
    UpdateMaskScore::putUpdateScore();
    EXPECT_FALSE(UpdateMaskScore::getUpdatainfo());
    SocialUserDefault::setFacebookInfo(R"({"sid": "me"})");
    SocialUserDefault::setFacebookLogin(false);
    UpdateMaskScore::putUpdateScore();
    EXPECT_TRUE(uploads().empty());
}

TEST_F(BestScoreUpload, AnAnswerAfterTheLogOutSetsNoFlag) {
    DataHelper::setLevelScore(2, 500);
    Reply slow = Reply::text("ok");
    slow.delaySeconds = 0.3;
    server.queue(TestServer::PUT_LEVEL_SCORE, {slow});
    UpdateMaskScore::putUpdateScore();
    ASSERT_TRUE(pumpUntil([this] { return !server.requestsTo(TestServer::PUT_LEVEL_SCORE).empty(); }));
    SocialUserDefault::setFacebookLogin(false);
    SocialUserDefault::setFacebookInfo(std::nullopt);
    // The answer is still on its way at this point. If it set flags after this reset, level 2
    // would be held back from a later upload.
    UpdateMaskScore::resetUpdateState("me");
    settle();
    EXPECT_FALSE(flag(2));
}

TEST_F(BestScoreUpload, AResetMakesTheNextUploadCarryEveryScoredLevelAgain) {
    DataHelper::setLevelScore(1, 100);
    DataHelper::setLevelScore(9, 900);
    UpdateMaskScore::putUpdateScore();
    settle();
    // Without a flag that is really set, the reset below would have nothing to clear.
    ASSERT_TRUE(flag(1));
    UpdateMaskScore::resetUpdateState("me");
    EXPECT_FALSE(flag(1));
    EXPECT_FALSE(flag(9));
    UpdateMaskScore::putUpdateScore();
    const auto carried = uploads();
    ASSERT_EQ(carried.size(), 2u);
    // Index 1 is the upload after the reset; index 0 is the one that set the flags.
    EXPECT_EQ(carried[1], nlohmann::json::parse(R"([{"level": 1, "score": 100}, {"level": 9, "score": 900}])"));
}

}  // namespace
