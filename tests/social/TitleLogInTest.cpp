/*
 * Plays the title's connect and disconnect buttons through to their effects on the log in, the
 * coins, the stored progress and the server. The answers file decides how a log in ends, and the
 * local server plays the app server that takes uploads and returns the friends' levels. Each test
 * writes its answers before it enters the title and taps. Effects that need the server are checked
 * after pumpUntil or settle.
 */
#include "SocialMetaFixture.h"

#include "script/shell/GameConfig.h"
#include "social/Social.h"
#include "social/SocialPicture.h"
#include "social/UpdateMaskScore.h"

#include "tests/social/TestPictures.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

// The title's connect and disconnect buttons over the social layer and the desktop's answers.
class TitleLogIn : public SocialMetaTest {
protected:
    StartScene& title() { return *StartScene::instance(); }

    std::string answers(const std::string& extra = "") const
    {
        nlohmann::json doc = {{"LoginSuccess", true},
                              {"FacebookPlayerInfo", {{"sid", "me"}, {"name", "Ada"}}},
                              {"FriendsInfo", {{{"sid", "a"}}}},
                              {"UserIconData", {{{"sid", "a"}, {"facebookicon", pictureText()}}}}};
        // The update replaces whole top-level keys: an extra FacebookPlayerInfo with only a sid
        // would lose the name as well.
        if (!extra.empty())
            doc.update(nlohmann::json::parse(extra));
        return doc.dump();
    }
};

TEST_F(TitleLogIn, TheConnectButtonLogsInPaysTheGiftAndFetchesTheFriends)
{
    server.answer(TestServer::FRIENDS_MAX_LEVEL, Reply::text(R"([{"sid": "a", "maxlevel": 3, "score": 10}])"));
    writeTestAnswers(answers());
    enterTitle();
    // Read after the title is entered, so that the difference measured below is the log in's gift
    // alone.
    const int coins = DataHelper::getCoin();
    tap(*title().connectButton());
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_EQ(Social::getPlayerFacebookId(), "me");
    EXPECT_FALSE(title().connectButton()->isVisible());
    EXPECT_TRUE(title().disConnectButton()->isVisible());
    EXPECT_EQ(DataHelper::getCoin(), coins + GameConfig::instance().getInt("FirstLoginReward"));
    EXPECT_FALSE(ConnectingNode::instance()->isShown());
    // The server puts friend a at level 3, so the friend turns up there once the reply has been
    // handled.
    ASSERT_TRUE(pumpUntil([] { return SocialHelper::GetFriendsByLevel(3).size() == 1; }));
    EXPECT_EQ(formRequest(server.requestsTo(TestServer::PUT_FRIENDS).at(0))["sid"], "me");
    EXPECT_TRUE(SocialHelper::GetSocialIconTexture("a"));
}

TEST_F(TitleLogIn, AFailedLogInShowsTheIndicatorThenTheDialog)
{
    // The delay of 1 leaves time to see the indicator before the failure; the 1.1 seconds run
    // below go past it.
    writeTestAnswers(R"({"LoginSuccess": false, "LoginFailReason": "cancelled", "LoginTimeDelay": 1})");
    enterTitle();
    tap(*title().connectButton());
    EXPECT_TRUE(ConnectingNode::instance()->isShown());
    run(1.1);
    EXPECT_FALSE(ConnectingNode::instance()->isShown());
    ConnectFailedDialog& failed = *ConnectFailedDialog::instance();
    EXPECT_TRUE(failed.isOpen());
    EXPECT_EQ(text(failed.reasonLabel()), ConnectFailedDialog::FAILED_TEXT);
    EXPECT_FALSE(Social::isFacebookLogin());
    EXPECT_TRUE(title().connectButton()->isVisible());
    run(0.5);
    saveFrame("title_connect_failed.png");
}

TEST_F(TitleLogIn, WithoutNetworkNoLogInStarts)
{
    // These answers would let a log in succeed, so it is the missing network that stops it.
    writeTestAnswers(answers());
    HostSettings::instance().networkConnected = false;
    enterTitle();
    tap(*title().connectButton());
    EXPECT_FALSE(Social::isFacebookLogin());
    EXPECT_EQ(text(ConnectFailedDialog::instance()->reasonLabel()), ConnectFailedDialog::NO_NETWORK_TEXT);
}

TEST_F(TitleLogIn, LoggingOutForgetsTheLogInAndKeepsTheProgress)
{
    // The score exists before the log in, so level 2 is there to upload when the player connects.
    DataHelper::setLevelScore(2, 500);
    DataHelper::setLevelStar(2, 1);
    writeTestAnswers(answers());
    enterTitle();
    tap(*title().connectButton());
    settle();
    // The mark for level 2 and this player has to be set here, or finding it gone after the log
    // out would prove nothing.
    ASSERT_TRUE(DataHelper::getMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(2, "me")));

    tap(*title().disConnectButton());
    run(0.5);
    saveFrame("title_logout.png");
    // Logging out takes a second tap, on the dialog's confirming button.
    tap("ensureLogout");
    EXPECT_FALSE(Social::isFacebookLogin());
    EXPECT_FALSE(Social::getPlayerFacebookId());
    EXPECT_TRUE(title().connectButton()->isVisible());
    EXPECT_FALSE(DataHelper::getMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(2, "me")));
    EXPECT_TRUE(SocialHelper::friendsMaxLevelInfo().empty());
    EXPECT_EQ(DataHelper::getLevelScore(2), 500);
    EXPECT_EQ(DataHelper::getLevelStar(2), 1);
    // The log out clears the friends' highest levels but keeps the stored friends list and
    // pictures.
    EXPECT_EQ(SocialUserDefault::getFacebookFriendsInfo().size(), 1u);
    EXPECT_TRUE(SocialUserDefault::getUserIcon("a"));

    // Logging in again uploads every scored level again, and pays no second gift.
    const int coins = DataHelper::getCoin();
    tap(*title().connectButton());
    settle();
    const auto uploads = server.requestsTo(TestServer::PUT_LEVEL_SCORE);
    // One upload belongs to each log in, so index 1 is the second. Level 2 is sent again because
    // the log out cleared its mark.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(formRequest(uploads[1])["levelinfos"], nlohmann::json::parse(R"([{"level": 2, "score": 500}])"));
    EXPECT_EQ(DataHelper::getCoin(), coins);
}

} // namespace
