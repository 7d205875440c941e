/*
 * Checks the rank strip as it is lent to a dialog, first to the level start dialog on the map and
 * then to a bare node in another scene. The fixture builds the strip once on the map's layout, and
 * RankStripHost or PlayDialog then moves it. Logged in, the strip fills with entries from the
 * server's ranking; logged out, it shows the log in button.
 */
#include "SocialMetaFixture.h"

#include "social/Social.h"
#include "social/SocialPicture.h"
#include "tests/social/TestPictures.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

// The level start dialog borrows the rank strip the map made, with friends from the server.
class StartDialogStrip : public SocialMetaTest {
protected:
    void SetUp() override
    {
        SocialMetaTest::SetUp();
        enterMap();
        // The map's layout holds the strip; the map makes it while it is built.
        strip = UiLayoutParser::parse(RankDialog::LAYOUT_FILE);
        ASSERT_TRUE(strip);
        mapLayout->addChild(strip);
        // Runs last, when the strip's layout has been parsed and hangs on the map's layout.
        RankStripHost::instance().create();
    }

    // An entry of the icon list counts as drawn when it has a parent; the list also holds entries
    // that are not on the strip.
    std::size_t drawn() const
    {
        std::size_t count = 0;
        for (const auto& entry : RankDialog::instance()->rankIconList())
            count += entry->getParent() ? 1 : 0;
        return count;
    }

    platform::NodePtr strip;
};

TEST_F(StartDialogStrip, ShowsTheLevelsFriendsWithTheirPicturesUnderTheDialog)
{
    // The log in, the player's id and the own score are in place before the dialog opens, since
    // opening it is what brings up the ranking.
    SocialUserDefault::setFacebookLogin(true);
    SocialUserDefault::setFacebookInfo(R"({"sid": "me"})");
    UserDefault::setKeyValue(StartScene::FIRST_LOGIN_KEY, false);
    DataHelper::setLevelScore(1, 2900);
    server.answer(TestServer::RANK, Reply::text(R"({"level": 1, "rank": [
        {"sid": "f1", "name": "Bartholomewxy Smith", "score": 5200}, {"sid": "f2", "name": "Zoe Ann", "score": 3100},
        {"sid": "f3", "name": "Kai", "score": 900}]})"));
    // Only f1 gets a picture beforehand; f2 and f3 are shown without one being set here.
    SocialHelper::SetSocialIconTexture("f1", SocialPicture::decode(pictureText(40, 40)));
    PlayDialog::instance()->show(1);
    run(1);
    RankDialog& rank = *RankDialog::instance();
    EXPECT_TRUE(rank.isShown());
    EXPECT_EQ(rank.node()->getParent(), PlayDialog::instance()->node().get());
    // The ranking comes over HTTP, so the count is waited for. It reaches 7 here, against 4 in the
    // logged out test.
    ASSERT_TRUE(pumpUntil([this] { return drawn() == 7; }));
    run(0.5);
    saveFrame("start_dialog_strip.png");

    PlayDialog::close();
    run(1);
    EXPECT_FALSE(rank.isShown());
    EXPECT_EQ(drawn(), 0u);
}

TEST_F(StartDialogStrip, LoggedOutTheStripOffersTheLogIn)
{
    PlayDialog::instance()->show(2);
    run(1);
    EXPECT_TRUE(RankDialog::instance()->loginButton()->isVisible());
    EXPECT_EQ(drawn(), 4u);
    saveFrame("start_dialog_strip_logged_out.png");
}

// The won and failed dialogs borrow the strip on the level scene, after the map that made it is gone.
TEST_F(StartDialogStrip, TheStripGoesOnADialogOfTheNextSceneAndStillTakesTouches)
{
    writeTestAnswers(R"({"LoginSuccess": true, "FacebookPlayerInfo": {"sid": "me"}})");
    platform::ScenePtr levelScene = platform::Scene::create();
    platform::NodePtr dialog = platform::Node::create();
    dialog->setPosition(540, 960);
    levelScene->addChild(dialog);
    platform::Director::instance().replaceScene(levelScene);
    run(0.5);
    // Without this the map could still be running, and the test would not show that the strip
    // works away from it.
    ASSERT_FALSE(mapLayout->isRunning());

    RankStripHost::instance().show(dialog, 1);
    run(1);
    RankDialog& rank = *RankDialog::instance();
    EXPECT_TRUE(onScreen(*rank.node()));
    EXPECT_TRUE(rank.isShown());
    // A tap that logs in proves that the button takes touches in the new scene, not just that it
    // is drawn there.
    tap(*rank.loginButton());
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_FALSE(rank.loginButton()->isVisible());
    settle();
    EXPECT_GE(server.requestsTo(TestServer::RANK).size(), 1u);

    RankStripHost::instance().moveOut();
    EXPECT_FALSE(rank.isShown());
}

} // namespace
