/*
 * Checks the log-in from the game's call to the callbacks, once with the desktop's simulated
 * answers and once with a fake host. The fixture registers recorders that note each callback as a
 * short text, so a test can compare what arrived and in which order. With the desktop, answers
 * come from a test file, at once or after a delay, and pictures follow on timers. With the fake
 * host, the test plays the platform and calls SocialCallback itself. Timers only move when the
 * test runs the context.
 */
#include "SocialFixture.h"

#include "engine/ScriptError.h"
#include "social/Social.h"
#include "social/SocialConst.h"
#include "social/SocialPicture.h"

#include <sys/stat.h>

namespace {

// A host that records what the game asks of it; the tests give its answers.
struct FakeHost : SocialHost {
    std::vector<std::string> asked;
    void facebookLogin(bool allowLoginScreen, int timeout) override {
        // A bool is written as 0 or 1, so "login 0 1" means no log-in screen and a timeout of 1.
        asked.push_back("login " + std::to_string(allowLoginScreen) + " " + std::to_string(timeout));
    }
    void facebookLogout() override { asked.push_back("logout"); }
    void requestPlayerInfo() override { asked.push_back("profile"); }
    void requestFriendsInfo() override { asked.push_back("friends"); }
    void requestFacebookIcon(const std::string& sid) override { asked.push_back("icon " + sid); }
};

class SocialLogin : public SocialTest {
protected:
    void SetUp() override {
        // The base set-up resets SocialCallback, so the recorders have to be registered after it.
        SocialTest::SetUp();
        registerRecorders();
    }

    // Every callback kind notes what reached it.
    void registerRecorders() {
        Social::registerFacebookLoginCallback([this] { calls.push_back("login"); },
                                              [this](const nlohmann::json& reason) { calls.push_back("failed " + reason.dump()); });
        Social::registerFacebookGetPlayerInfo(
            [this](const nlohmann::json& info) { calls.push_back("profile " + info.value("sid", std::string())); },
            [this](const nlohmann::json& reason) { calls.push_back("no profile " + reason.dump()); });
        // Only the number of records is noted, so records without an id count as well.
        Social::registerFacebookGetFriends(
            [this](const nlohmann::json& friends) { calls.push_back("friends " + std::to_string(friends.size())); },
            [this](const nlohmann::json& reason) { calls.push_back("no friends " + reason.dump()); });
        Social::registerFacebookGetIconCallback([this](const std::string& sid, const platform::TexturePtr& texture) {
            calls.push_back("icon " + sid);
            // Textures are kept in the order they arrive, matching the "icon" entries in calls.
            textures.push_back(texture);
        });
    }

    std::string answers(const std::string& delay) const {
        nlohmann::json doc = {{"LoginSuccess", true},
                              {"FacebookPlayerInfo", {{"sid", "p-1"}, {"name", "Ada Lovelace"}}},
                              {"FriendsInfo", {{{"sid", "f-1"}}, {{"sid", "f-2"}}}},
                              {"UserIconData", {{{"sid", "f-1"}, {"facebookicon", pictureText()}},
                                                {{"sid", "f-2"}, {"facebookicon", pictureText(4, 4)}}}}};
        // The delay is parsed as JSON, so "2" becomes the number 2. An empty text leaves the entry
        // out, which means no delay.
        if (!delay.empty()) doc["LoginTimeDelay"] = nlohmann::json::parse(delay);
        return doc.dump();
    }

    std::shared_ptr<FakeHost> useFakeHost() {
        auto host = std::make_shared<FakeHost>();
        // The host is shared: the layer calls it while the test keeps a pointer to look at what
        // was asked.
        SocialAndroid::setHost(host);
        return host;
    }

    static ino_t inodeOf(const std::filesystem::path& path) {
        struct stat info {};
        // A save that puts a new file in place of the old one shows as another inode number. 0
        // stands for a file that is not there.
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    std::vector<std::string> calls;
    std::vector<platform::TexturePtr> textures;
};

TEST_F(SocialLogin, TheDesktopAnswersAtOnceWithoutADelayAndPicturesFollowOnTimers) {
    writeTestAnswers(answers(""));
    Social::facebookLogin(SocialConst::TIME_FOR_LOGIN);
    // Inside the call: the log-in, the profile and the friends; no picture yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "profile p-1", "friends 2"}));
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_EQ(Social::getPlayerFacebookId(), "p-1");
    // A short run is enough for both picture timers. They fire in the order of the friends, and
    // the widths 8 and 4 below show that each picture went with its own id.
    context.run(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "profile p-1", "friends 2", "icon f-1", "icon f-2"}));
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0]->getPixelsWide(), 8);
    EXPECT_EQ(textures[1]->getPixelsWide(), 4);
    EXPECT_TRUE(SocialUserDefault::getUserIcon("f-2"));
}

TEST_F(SocialLogin, TheDesktopAnswersAfterTheDelayItIsGiven) {
    writeTestAnswers(answers("2"));
    Social::facebookLogin(SocialConst::TIME_FOR_LOGIN);
    EXPECT_TRUE(calls.empty());
    // 1.9 seconds stay just under the delay of 2, and the further 0.2 make 2.1, just past it.
    context.run(1.9);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Social::isFacebookLogin());
    context.run(0.2);
    EXPECT_EQ(calls.front(), "login");
    EXPECT_TRUE(Social::isFacebookLogin());
}

TEST_F(SocialLogin, AFailedDesktopLogInGivesItsReason) {
    // A missing LoginSuccess counts as a failure, and without a reason the callback gets 1. A
    // given reason is passed on as the JSON it is, so a text keeps its quotes and an object its
    // braces. The delay of -5 acts like none: the failure arrives inside the call.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"LoginSuccess": false})", "failed 1"},
        {R"({})", "failed 1"},
        {R"({"LoginSuccess": false, "LoginFailReason": "cancelled"})", R"(failed "cancelled")"},
        {R"({"LoginFailReason": {"code": 7}, "LoginTimeDelay": -5})", R"(failed {"code":7})"},
    };
    for (const auto& [file, expected] : cases) {
        calls.clear();
        writeTestAnswers(file);
        Social::facebookLogin(SocialConst::TIME_FOR_LOGIN);
        EXPECT_EQ(calls, std::vector<std::string>{expected}) << file;
        EXPECT_FALSE(Social::isFacebookLogin()) << file;
    }
}

TEST_F(SocialLogin, ASuccessWithoutFriendsOrPicturesLogsInAlone) {
    // With no friends in the file, the friends callback still comes, with an empty list.
    writeTestAnswers(R"({"LoginSuccess": true, "FacebookPlayerInfo": {"sid": "p-1"}})");
    Social::facebookLogin(SocialConst::TIME_FOR_LOGIN);
    context.run(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "profile p-1", "friends 0"}));
}

TEST_F(SocialLogin, LoggingOutDropsASimulatedAnswerStillPending) {
    writeTestAnswers(answers("2"));
    // The stored flag must be true, because ensureOpenFacebookSession does nothing for a player
    // who is logged out.
    SocialUserDefault::setFacebookLogin(true);
    Social::ensureOpenFacebookSession(SocialConst::TIME_FOR_LOGIN);
    bool loggedOut = false;
    Social::facebookLogout([&] { loggedOut = true; });
    EXPECT_TRUE(loggedOut);
    // Three seconds go past the delay of 2, so an answer still waiting would have arrived by now.
    context.run(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Social::isFacebookLogin());
}

TEST_F(SocialLogin, CallsOutOfTurnAreProgrammingErrors) {
    // Logging in twice and logging out twice both throw. Opening the session while logged out is
    // no error, but the host is not asked.
    SocialUserDefault::setFacebookLogin(true);
    EXPECT_THROW(Social::facebookLogin(SocialConst::TIME_FOR_LOGIN), ScriptError);
    Social::facebookLogout({});
    EXPECT_THROW(Social::facebookLogout({}), ScriptError);
    auto host = useFakeHost();
    Social::ensureOpenFacebookSession(SocialConst::TIME_FOR_LOGIN);
    EXPECT_TRUE(host->asked.empty());
}

TEST_F(SocialLogin, TheHostIsAskedForProfileFriendsAndEveryPictureInTurn) {
    auto host = useFakeHost();
    SocialUserDefault::setFacebookLogin(true);
    Social::ensureOpenFacebookSession(SocialConst::TIME_FOR_LOGIN);
    SocialCallback::FacebookLoginSuccess();
    SocialCallback::GetPlayerInfoComplete(R"({"sid": "me"})");
    // The second record has no id, so no picture is asked for it, yet it counts among the 4
    // friends passed on. The player's own picture was asked for first, when the profile came.
    SocialCallback::GetFacebookAppFriendsInfoComplete(R"([{"sid": "a"}, {"name": "no id"}, {"sid": "b"}, {"sid": "c"}])");
    EXPECT_EQ(host->asked, (std::vector<std::string>{"login 0 1", "profile", "friends", "icon me", "icon a",
                                                     "icon b", "icon c"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "profile me", "friends 4"}));
}

TEST_F(SocialLogin, AnswersAfterLogOutChangeNothing) {
    // The fake host only records, so nothing but the calls made here brings answers.
    useFakeHost();
    SocialUserDefault::setFacebookLogin(true);
    SocialCallback::GetPlayerInfoComplete(R"({"sid": "me"})");
    Social::facebookLogout({});
    // The profile that arrived before the log-out was noted too; clearing leaves only what comes
    // after it.
    calls.clear();
    SocialCallback::GetPlayerInfoComplete(R"({"sid": "someone else"})");
    SocialCallback::GetFacebookAppFriendsInfoComplete(R"([{"sid": "x"}])");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SocialUserDefault::getFacebookInfo());
    EXPECT_EQ(SocialUserDefault::getFacebookFriendsInfo(), nlohmann::json::array());
    // A picture is still kept for later.
    SocialCallback::GetFacebookIconComplete(nlohmann::json{{"sid", "x"}, {"facebookicon", pictureText()}}.dump());
    context.run(0.1);
    EXPECT_TRUE(SocialUserDefault::getUserIcon("x"));
}

TEST_F(SocialLogin, FailuresOfTheHostReachTheirCallbacks) {
    // Reasons may be texts or numbers and reach the callbacks as JSON, so the texts are noted with
    // quotes and the 3 without.
    SocialCallback::FacebookLoginError("timeout");
    SocialCallback::GetPlayerInfoError(3);
    SocialCallback::GetFacebookAppFriendsInfoError("denied");
    EXPECT_EQ(calls, (std::vector<std::string>{R"(failed "timeout")", "no profile 3", R"(no friends "denied")"}));
}

TEST_F(SocialLogin, AnUnchangedPictureReusesItsTextureWithoutWritingTheFile) {
    const std::string answer = nlohmann::json{{"sid", "f-1"}, {"facebookicon", pictureText()}}.dump();
    SocialCallback::GetFacebookIconComplete(answer);
    context.run(0.1);
    const ino_t written = inodeOf(dir / SocialUserDefault::FILE_NAME);
    // A missing file would give 0 both times and make the later comparison succeed without a
    // meaning.
    ASSERT_NE(written, 0u);
    SocialCallback::GetFacebookIconComplete(answer);
    context.run(0.1);
    ASSERT_EQ(textures.size(), 2u);
    // Comparing the pointers shows that the same texture object came back, not an equal copy.
    EXPECT_EQ(textures[0], textures[1]);
    EXPECT_EQ(inodeOf(dir / SocialUserDefault::FILE_NAME), written);
    // New data makes a new texture.
    SocialCallback::GetFacebookIconComplete(nlohmann::json{{"sid", "f-1"}, {"facebookicon", pictureText(6, 6)}}.dump());
    context.run(0.1);
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[2]->getPixelsWide(), 6);
}

TEST_F(SocialLogin, PicturesThatAreNoUsableImageGiveNoPicture) {
    const std::string tooWide = pictureText(SocialPicture::MAX_SIDE + 1, 4);
    // Each case spoils one thing. The wide picture is one pixel over the cap and only 4 high, so
    // its width alone rules it out. The long text grows by 4 because Base64 comes in groups of
    // four characters.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"empty data", {{"sid", "f-1"}, {"facebookicon", ""}}},
        {"not Base64", {{"sid", "f-1"}, {"facebookicon", "***"}}},
        {"not an image", {{"sid", "f-1"}, {"facebookicon", "aGVsbG8gd29ybGQ="}}},
        {"wider than the cap", {{"sid", "f-1"}, {"facebookicon", tooWide}}},
        {"longer than the cap", {{"sid", "f-1"}, {"facebookicon", std::string(SocialPicture::MAX_TEXT_BYTES + 4, 'A')}}},
        {"no id", {{"facebookicon", pictureText()}}},
        {"data not a text", {{"sid", "f-1"}, {"facebookicon", 12}}},
    };
    for (const auto& [what, answer] : cases) {
        SocialCallback::GetFacebookIconComplete(answer.dump());
    }
    SocialCallback::GetFacebookIconComplete("not json");
    // Pictures are delivered on timers, so frames must run before the empty record means anything.
    context.run(0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SocialUserDefault::getUserIcon("f-1"));
    // A good picture after them still arrives.
    SocialCallback::GetFacebookIconComplete(nlohmann::json{{"sid", "f-1"}, {"facebookicon", pictureText()}}.dump());
    context.run(0.1);
    // One entry shows that the bad answers left nothing waiting that would hold up or double the
    // good one.
    EXPECT_EQ(calls, std::vector<std::string>{"icon f-1"});
}

}  // namespace
