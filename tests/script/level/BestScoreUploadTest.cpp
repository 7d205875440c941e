/*
 * Plays levels to a win against a local test server and checks which scores are sent to it. SetUp
 * switches the network on, points the host lookup at that server, installs the social layer and
 * logs in a player. A test then calls win() and reads what arrived through uploads(). The host
 * settings, hooks and login are shared by the process, so TearDown puts them back.
 */
#include "LevelSceneFixture.h"

#include "engine/HostSettings.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Json.h"
#include "script/online/ServerUrl.h"
#include "script/shell/DataHelper.h"
#include "script/features/LevelServices.h"
#include "script/features/RankStripHost.h"
#include "script/meta/MapSocial.h"
#include "social/SocialSeams.h"
#include "social/SocialUserDefault.h"
#include "tools/testserver/TestServer.h"

#include <chrono>
#include <thread>

// A won level of a logged-in player sends its new best score to the app server, once the social
// layer is installed as the game installs it.
class LevelScoreUpload : public LevelSceneTest {
protected:
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        // Copied before the first change, so that TearDown can restore the settings as they were.
        savedHost = HostSettings::instance();
        HostSettings::instance().networkConnected = true;
        ServerUrl::setHostLookup([this](const std::string&) { return std::optional<std::string>(server.host()); });
        SocialSeams::install();
        SocialUserDefault::reset();
        SocialUserDefault::setFacebookLogin(true);
        SocialUserDefault::setFacebookInfo(R"({"sid": "me"})");
    }

    void TearDown() override
    {
        // Requests still under way are finished first, while the host lookup and the installed
        // hooks are in place.
        while (platform::HttpClient::instance().hasPending())
            platform::HttpClient::instance().pump();
        ServerUrl::setHostLookup({});
        LevelServices::installSocial({});
        RankStripHost::install(nullptr);
        MapSocial::install(nullptr);
        SocialUserDefault::reset();
        HostSettings::instance() = savedHost;
        LevelSceneTest::TearDown();
    }

    // Pumps the HTTP client and runs the game until nothing is pending or ten seconds have passed,
    // then returns every score request since the server started. The list therefore grows over a
    // test: a second call that still gives one means nothing new was sent. A body that is missing
    // or does not parse counts as a JSON null.
    std::vector<nlohmann::json> uploads()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (platform::HttpClient::instance().hasPending() && std::chrono::steady_clock::now() < end) {
            platform::HttpClient::instance().pump();
            platform::Director::instance().runFor(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::vector<nlohmann::json> carried;
        for (const auto& request : server.requestsTo(testserver::TestServer::PUT_LEVEL_SCORE))
            carried.push_back(platform::parseJson(request.formValue("request").value_or("")).value_or(nullptr));
        return carried;
    }

    void win(LevelViewer& scene, int score)
    {
        // Passes the difference to the score already on the bar, so a bar at 0 gets 250 for a
        // target of 250.
        scene.features.hud.updateScore(score - scene.features.hud.scoreBar().getScore());
        scene.resolver->gameComplete();
        platform::Director::instance().runUntil([&scene] { return scene.features.dialogs.complete->isShow(); }, 10);
    }

    // A member, so it exists before SetUp asks for its host and lasts until after TearDown.
    testserver::TestServer server;
    HostSettings savedHost;
};

TEST_F(LevelScoreUpload, AWinSendsTheNewBestAndMarksItSent)
{
    // A best score stored for a level not played here. It has not been sent either, so the upload
    // after winning level 1 carries both.
    DataHelper::setLevelScore(3, 700);
    LevelViewer& scene = enterLevel();
    win(scene, 250);
    const auto carried = uploads();
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0], nlohmann::json::parse(R"({"sid": "me", "levelinfos": [{"level": 1, "score": 250},
                                                                                {"level": 3, "score": 700}]})"));
    EXPECT_TRUE(DataHelper::getMaskScoreIsUpdate("MaskScoreisUpdate__1_me"));

    // A weaker replay of a level already sent sends nothing.
    LevelViewer& again = enterLevel();
    // 120 is below the stored best of 250, so there is no new best to send.
    win(again, 120);
    EXPECT_EQ(uploads().size(), 1u);
}
