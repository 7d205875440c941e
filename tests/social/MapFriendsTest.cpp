/*
 * Enters the real map scene with the social layer installed and checks which friends stand beside
 * the level buttons and how the player's own icon looks. Server lookups lead to a local test
 * server whose answers the tests set before entering the map. The friends' answer passes through
 * SocialHelper to the icons, which the tests read back as lists of photo states. Most of the
 * social state is static, so it is cleared before and after each test.
 */
#include "tests/script/meta/MapSceneFixture.h"

#include "engine/HostSettings.h"
#include "engine/ui/CommonPlacement.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Json.h"
#include "script/features/LevelServices.h"
#include "script/features/RankStripHost.h"
#include "script/meta/MapSocial.h"
#include "script/online/ServerUrl.h"
#include "social/LevelButtonFriends.h"
#include "social/RankDialog.h"
#include "social/SocialAndroid.h"
#include "social/SocialCallback.h"
#include "social/SocialHelper.h"
#include "social/SocialIcon.h"
#include "social/SocialLayout.h"
#include "social/SocialPicture.h"
#include "social/SocialSeams.h"
#include "social/SocialTestConfig.h"
#include "social/SocialUserDefault.h"
#include "tests/social/TestPictures.h"
#include "tools/testserver/TestServer.h"

#include <chrono>
#include <thread>

namespace {

using testserver::Reply;
using testserver::TestServer;

// The real map with the social layer installed as the game installs it and a local server for
// the app server; the network is on.
class MapFriends : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        // Saved before the network is switched on, so that TearDown can put back the settings as
        // they were.
        savedHost = HostSettings::instance();
        HostSettings::instance().networkConnected = true;
        // The lookup ignores the name asked for and captures this fixture, so it must be replaced
        // before the fixture is gone; TearDown does that.
        ServerUrl::setHostLookup([this](const std::string&) { return std::optional<std::string>(server.host()); });
        forgetSocial();
        SocialSeams::install();
    }

    void TearDown() override
    {
        // Open requests are finished first, because an answer arriving later would run against
        // state that the lines below reset.
        pumpUntil([] { return !platform::HttpClient::instance().hasPending(); });
        forgetSocial();
        LevelServices::installSocial({});
        RankStripHost::install(nullptr);
        MapSocial::install(nullptr);
        ServerUrl::setHostLookup({});
        HostSettings::instance() = savedHost;
        MapSceneTest::TearDown();
    }

    // These classes keep their state in statics that outlive a test. A log-in or cached photo left
    // over from one test would change what the next one shows.
    static void forgetSocial()
    {
        SocialUserDefault::reset();
        SocialAndroid::reset();
        SocialCallback::reset();
        SocialHelper::reset();
        SocialTestConfig::reset();
        RankDialog::reset();
    }

    static void logInAs(const std::string& sid)
    {
        SocialUserDefault::setFacebookLogin(true);
        SocialUserDefault::setFacebookInfo(nlohmann::json{{"sid", sid}}.dump());
    }

    bool pumpUntil(const std::function<bool()>& done)
    {
        // The limit is ten seconds of real time, so a condition that is not met ends in false
        // instead of a hang.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            platform::HttpClient::instance().pump();
            // Each turn moves the scene on by 0.02 seconds but sleeps about one millisecond, which
            // leaves the server time to answer. Scene time therefore usually runs ahead of real
            // time here.
            run(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The friends' pictures beside a level's button: which are shown, and whether each has a photo.
    std::vector<bool> shownPhotos(int level)
    {
        // One entry per visible icon, in the group's order: true for a photo, false for the
        // default picture. An empty list means that no friend is shown.
        std::vector<bool> photos;
        for (const auto& child : map().holder(level)->button->friendsContainer()->getChildren()) {
            // The container may hold other children too; the cast picks out the friend groups.
            auto friends = std::dynamic_pointer_cast<LevelButtonFriends>(child);
            if (!friends)
                continue;
            for (const auto& icon : friends->group().child())
                if (icon->isVisible())
                    photos.push_back(icon->picture()->isVisible());
        }
        return photos;
    }

    // Saves the frame into the test's folder and, when VEMKO_SHOTS names a folder, there too.
    void saveFrame(const std::string& name)
    {
        auto renderer = platform::Renderer::createHeadless(static_cast<int>(window().width), static_cast<int>(window().height));
        ASSERT_TRUE(renderer);
        renderer->attachToDirector();
        // A frame is run with the renderer attached before the picture is saved.
        run(0.02);
        EXPECT_TRUE(renderer->saveFrame(context->writablePath() + name));
        if (const char* shots = std::getenv("VEMKO_SHOTS"))
            renderer->saveFrame(std::string(shots) + "/" + name);
        renderer->detachFromDirector();
    }

    // Null when no self icon exists or it is of another type, so the tests assert it before use.
    std::shared_ptr<SocialIcon> selfIcon() { return std::dynamic_pointer_cast<SocialIcon>(LevelButton::getSelfIcon()); }

    HostSettings savedHost;
    TestServer server;
};

TEST_F(MapFriends, FriendsStandBesideTheirHighestLevelsBestScoreFirst)
{
    logInAs("me");
    openLevels(3);
    // Of the friends, b alone gets a photo. On level 3, b with 50 points stands before a with 10,
    // although the answer lists a first, which gives {true, false}.
    SocialHelper::SetSocialIconTexture("b", SocialPicture::decode(pictureText(30, 30)));
    SocialHelper::SetSocialIconTexture("me", SocialPicture::decode(pictureText(30, 30)));
    server.answer(TestServer::FRIENDS_MAX_LEVEL, Reply::text(R"([{"sid": "a", "maxlevel": 3, "score": 10},
        {"sid": "b", "maxlevel": 3, "score": 50}, {"sid": "c", "maxlevel": 2, "score": 5}])"));
    enterMap();
    ASSERT_TRUE(pumpUntil([] { return SocialHelper::friendsMaxLevelInfo().size() == 3; }));
    // The friends' data is in, but the map gets a few more frames to place the icons before they
    // are read.
    run(0.1);
    // A friend without a photo shows the default picture (frame and background).
    EXPECT_EQ(shownPhotos(3), (std::vector<bool>{true, false}));
    EXPECT_EQ(shownPhotos(2), (std::vector<bool>{false}));
    EXPECT_TRUE(shownPhotos(1).empty());
    const auto asked = server.requestsTo(TestServer::FRIENDS_MAX_LEVEL);
    ASSERT_FALSE(asked.empty());
    // A missing field or unreadable JSON falls back to a null value, whose "sid" is null too, so
    // the comparison fails instead of throwing.
    EXPECT_EQ(platform::parseJson(asked[0].formValue("request").value_or("")).value_or(nlohmann::json())["sid"], "me");
    ASSERT_TRUE(selfIcon());
    EXPECT_TRUE(selfIcon()->picture()->isVisible());
    saveFrame("map_friends.png");

    // A photo that arrives later is shown at once; a log-out takes every friend off the map.
    SocialHelper::FacebookGetIconSuccessCallback("a", SocialPicture::decode(pictureText(30, 30)));
    // The order stays b, a; the second entry alone changes, without a frame being run in between.
    EXPECT_EQ(shownPhotos(3), (std::vector<bool>{true, true}));
    SocialHelper::clearFriendsMaxLevelInfo();
    EXPECT_TRUE(shownPhotos(3).empty());
    EXPECT_TRUE(shownPhotos(2).empty());
}

TEST_F(MapFriends, LoggedOutTheMapAsksNothingAndShowsTheFrameAlone)
{
    openLevels(2);
    // The photo is stored on purpose: the picture must stay hidden because nobody is logged in,
    // not because there is no photo.
    SocialHelper::SetSocialIconTexture("me", SocialPicture::decode(pictureText(30, 30)));
    enterMap();
    pumpUntil([] { return !platform::HttpClient::instance().hasPending(); });
    EXPECT_TRUE(server.requestsTo(TestServer::FRIENDS_MAX_LEVEL).empty());
    EXPECT_TRUE(shownPhotos(1).empty());
    ASSERT_TRUE(selfIcon());
    EXPECT_FALSE(selfIcon()->picture()->isVisible());
    EXPECT_TRUE(selfIcon()->frame()->isVisible());
    // As large on screen as the layout's holder, whose own picture is scaled to its place.
    const platform::Size holder = Common::getSpriteSize(*SocialLayout::node("PlayerSelfIcon"));
    EXPECT_FLOAT_EQ(Common::getSpriteSize(*selfIcon()->frame()).width, holder.width);
    EXPECT_FLOAT_EQ(selfIcon()->getContentSize().height, holder.height);
}

} // namespace
