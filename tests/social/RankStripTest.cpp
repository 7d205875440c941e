/*
 * Exercises the ranking strip: which entries it draws and in what order, how it slides in and out,
 * and how its log-in button behaves. Scores come from DataHelper, the shipped level data and the
 * test server's ranking, while log-in answers are written to a file before the tap. Showing the
 * strip draws the entries it already has, and a later answer may redraw them, so tests with a
 * server wait before counting.
 */
#include "SocialScreens.h"

#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"
#include "social/Social.h"
#include "social/SocialPicture.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

class RankStrip : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // The strip's log-in reports through these two views, which the tests reach by instance(),
        // so they have to exist before the button is tapped.
        ConnectFailedDialog::create();
        ConnectingNode::create();
        rank = &RankDialog::create();
    }

    // Sets the stored state directly, without the button, the indicator or the log-in callbacks.
    void logIn() {
        SocialUserDefault::setFacebookLogin(true);
        SocialUserDefault::setFacebookInfo(R"({"sid": "me"})");
    }

    // The entries drawn on the strip, in order.
    std::vector<std::shared_ptr<RankSocialIcon>> drawn() const {
        std::vector<std::shared_ptr<RankSocialIcon>> shown;
        // The list can hold entries that are not on the strip, for example after MoveOut; having a
        // parent is what marks an entry as drawn.
        for (const auto& entry : rank->rankIconList()) {
            if (entry->getParent()) shown.push_back(entry);
        }
        return shown;
    }

    std::vector<std::string> drawnNames() const {
        std::vector<std::string> names;
        for (const auto& entry : drawn()) names.push_back(entry->nameLabel()->getString().value_or(""));
        return names;
    }

    // Compares the entry's frame with the one of the layout's "PhotoFrame2". The cast result is
    // used unchecked, so the layout must be loaded before this is called.
    static bool hasVirtualFrame(const RankSocialIcon& entry) {
        return entry.icon()->frame()->getSpriteFrame() ==
               std::dynamic_pointer_cast<platform::Sprite>(NamedObjects::instance().getObjectByName("PhotoFrame2"))
                   ->getSpriteFrame();
    }

    RankDialog* rank = nullptr;
};

TEST_F(RankStrip, LoggedOutItShowsTheVirtualPlayersWithCupsAndMeLast) {
    rank->show(dialog, 1);
    // Three virtual players and the player make four. This is an assertion because the lines below
    // index up to entry 3.
    ASSERT_EQ(drawn().size(), 4u);
    const auto entries = drawn();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(entries[i]->cupIcon()->getParent()) << "entry " << i + 1;
        EXPECT_TRUE(hasVirtualFrame(*entries[i]));
        EXPECT_TRUE(entries[i]->icon()->picture()->isVisible()) << "a virtual player's picture";
    }
    EXPECT_FALSE(entries[3]->cupIcon()->getParent());
    EXPECT_TRUE(entries[3]->rankLabel()->isVisible());
    // With no score the player stands at 0, behind all three virtual players, so the place is 4
    // and a number is shown instead of a cup.
    EXPECT_EQ(entries[3]->rankLabel()->getString(), "4");
    EXPECT_EQ(entries[3]->nameLabel()->getString(), "Me");
    EXPECT_EQ(entries[3]->scoreLabel()->getString(), "0");
    EXPECT_FALSE(hasVirtualFrame(*entries[3]));
    EXPECT_FALSE(entries[3]->icon()->picture()->isVisible());
    // The first virtual player's score is the level's shipped star score at index 2, the same
    // value that the friends test uses as the mark to beat.
    EXPECT_EQ(entries[0]->scoreLabel()->getString(), std::to_string(shippedStarScore(1, 2)));
    // Each entry stands 20 design units right of the one before.
    EXPECT_NEAR(entries[1]->getPositionX() - entries[0]->getPositionX(),
                entries[0]->getContentSize().width + 20 * scale(), 0.01);
    EXPECT_TRUE(rank->loginButton()->isVisible());
    EXPECT_TRUE(rank->firstLoginMark()->isVisible());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RankStrip, ItSlidesFromItsHeightToItsRestingPlaceOnTheDialog) {
    // Read before show(), which moves the node to the start of its slide.
    const platform::Vec2 rest = rank->node()->getPosition();
    rank->show(dialog, 1);
    EXPECT_EQ(rank->node()->getParent(), dialog.get());
    // The slide starts with y equal to the strip's own height and has reached the resting place
    // after 0.25 seconds.
    EXPECT_FLOAT_EQ(rank->node()->getPositionY(), rank->node()->getContentSize().height);
    context.run(0.25);
    EXPECT_FLOAT_EQ(rank->node()->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(rank->node()->getPositionY(), rest.y);
    EXPECT_TRUE(rank->scrollView()->isTouchEnabled());

    // No frame is run after this call, so hiding, stopping the scroll and removing the entries
    // must all happen within it.
    rank->MoveOut();
    EXPECT_FALSE(rank->node()->isVisible());
    EXPECT_FALSE(rank->scrollView()->isTouchEnabled());
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(rank->isShown());
}

TEST_F(RankStrip, FriendsOnTheLevelFillTheFirstTenPlacesAndTheScrollEndsAtTheTenth) {
    logIn();
    // Everyone on the server is above the virtual players.
    const long long top = shippedStarScore(2, 2) + 1000;
    DataHelper::setLevelScore(2, top);
    nlohmann::json entries = nlohmann::json::array();
    const char* names[] = {"Bartholomewxy Smith", "Maximilianus Q", "Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    // Friend i scores top - 100 - 100 * i: the first has top - 100 and the last top - 800, still
    // 200 above the best virtual player. The player's own score, top, leads them all.
    for (int i = 0; i < 8; ++i) entries.push_back({{"sid", "f" + std::to_string(i)}, {"name", names[i]}, {"score", top - 100 - i * 100}});
    // The server knows the player too, under another name and score. The local "Me" must win, and
    // the player must not appear twice.
    entries.push_back({{"sid", "me"}, {"name", "Me on the server"}, {"score", 99999}});
    server.answer(TestServer::RANK, Reply::text(nlohmann::json{{"level", 2}, {"rank", entries}}.dump()));
    rank->show(dialog, 2);
    // The player, eight friends and three virtual players would make twelve; the strip stops at
    // ten, so one virtual player is drawn.
    ASSERT_TRUE(pumpUntil([this] { return drawn().size() == 10; }));
    EXPECT_EQ(formRequest(server.requestsTo(TestServer::RANK).at(0)), nlohmann::json::parse(R"({"sid": "me", "level": 2})"));
    const auto shown = drawnNames();
    EXPECT_EQ(shown[0], "Me");
    // Names are cut to their first word. "Maximilianus" has 12 letters and fits whole;
    // "Bartholomewxy" has 13 and becomes 9 letters plus three dots, again 12 characters.
    EXPECT_EQ(shown[1], "Bartholom...");
    EXPECT_EQ(shown[2], "Maximilianus");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Me"), 1);
    const auto entriesDrawn = drawn();
    // The scroll width ends at the right edge of the tenth entry, so the player cannot scroll into
    // empty space.
    EXPECT_FLOAT_EQ(rank->scrollView()->getScrollContentSize().width, entriesDrawn.back()->getBoundingBox().getMaxX());
    EXPECT_FALSE(rank->loginButton()->isVisible());
    EXPECT_FALSE(hasVirtualFrame(*entriesDrawn[0]));
}

TEST_F(RankStrip, ARankingForAnotherLevelOrAFailedOneChangesNothing) {
    logIn();
    // The answer names level 99 while the strip shows level 3, so its friend must not be added to
    // the four entries.
    server.answer(TestServer::RANK, Reply::text(R"({"level": 99, "rank": [{"sid": "f", "name": "F", "score": 1}]})"));
    rank->show(dialog, 3);
    settle();
    EXPECT_EQ(drawn().size(), 4u);
    server.answer(TestServer::RANK, Reply::text("broken", 500));
    // Asks again without a new show(), so the failed answer meets a strip that is already drawn.
    rank->requestRankInfo();
    settle();
    EXPECT_EQ(drawn().size(), 4u);
}

TEST_F(RankStrip, ALogInFromTheStripThatAnswersAtOnceLeavesTheButtonUsable) {
    // No delay is given, so the answer comes while the tap is still being handled. The button must
    // not be left disabled by a step that runs after the answer.
    writeTestAnswers(R"({"LoginSuccess": true, "FacebookPlayerInfo": {"sid": "me"}})");
    int titleHandled = 0;
    RankDialog::setLoginSuccessHandler([&] { ++titleHandled; });
    rank->show(dialog, 1);
    // Lets the slide finish, so that the tap lands on the button at its resting place.
    context.run(0.3);
    tap(*rank->loginButton());
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_EQ(titleHandled, 1);
    EXPECT_FALSE(rank->loginButton()->isVisible());
    EXPECT_TRUE(rank->loginButton()->isEnable());
    EXPECT_FALSE(ConnectingNode::instance()->isShown());
    // The profile made "Me" the player with an id; the friends upload asks the ranking again.
    settle();
    EXPECT_GE(server.requestsTo(TestServer::RANK).size(), 1u);
    const auto shown = drawn();
    // Still three virtual players and one "Me": gaining an id must not leave a second entry for
    // the player.
    ASSERT_EQ(shown.size(), 4u);
}

TEST_F(RankStrip, ADelayedLogInShowsTheIndicatorUntilItAnswers) {
    writeTestAnswers(R"({"LoginSuccess": true, "LoginTimeDelay": 1, "FacebookPlayerInfo": {"sid": "me"}})");
    rank->show(dialog, 1);
    context.run(0.3);
    tap(*rank->loginButton());
    EXPECT_TRUE(ConnectingNode::instance()->isShown());
    EXPECT_FALSE(rank->loginButton()->isEnable());
    // Just past the one-second delay, so the answer has come by the checks below.
    context.run(1.1);
    EXPECT_FALSE(ConnectingNode::instance()->isShown());
    EXPECT_TRUE(rank->loginButton()->isEnable());
    EXPECT_FALSE(rank->loginButton()->isVisible());
}

TEST_F(RankStrip, AFailedLogInShowsTheDialogOnlyOnTheSceneWhereItStarted) {
    writeTestAnswers(R"({"LoginSuccess": false})");
    rank->show(dialog, 1);
    context.run(0.3);
    tap(*rank->loginButton());
    ConnectFailedDialog& failed = *ConnectFailedDialog::instance();
    EXPECT_TRUE(failed.isOpen());
    EXPECT_EQ(failed.node()->getParent(), layer.get());
    EXPECT_EQ(failed.reasonLabel()->getString(), ConnectFailedDialog::FAILED_TEXT);
    EXPECT_TRUE(rank->loginButton()->isEnable());
    // Closed here so that an open dialog at the end could come from the second failure alone.
    tap(*layoutButton("FailedOKButton"));
    EXPECT_FALSE(failed.isOpen());

    // The player moves to another scene before the answer: no dialog there.
    writeTestAnswers(R"({"LoginSuccess": false, "LoginTimeDelay": 1})");
    context.run(0.3);
    tap(*rank->loginButton());
    auto other = platform::Scene::create();
    auto otherLayer = makeScreenLayer();
    other->addChild(otherLayer);
    Helper::setSceneModule(Helper::SceneKind::Map, {[&] { return other; }, [&] { return otherLayer; }, {}, {}});
    // The scene changes while the log-in is still waiting. The run of 1.2 seconds then covers its
    // one-second delay, so the failure arrives on the map.
    Helper::enterMapScene();
    context.run(1.2);
    EXPECT_FALSE(failed.isOpen());
    // The dialog is left out, but the button must be freed all the same, or the strip could not
    // start another log-in.
    EXPECT_TRUE(rank->loginButton()->isEnable());
}

TEST_F(RankStrip, WithoutNetworkTheButtonTellsSoAndStartsNoLogIn) {
    // The log-in would succeed if it were started, so staying logged out shows that the missing
    // network stopped it.
    writeTestAnswers(R"({"LoginSuccess": true, "FacebookPlayerInfo": {"sid": "me"}})");
    HostSettings::instance().networkConnected = false;
    rank->show(dialog, 1);
    context.run(0.3);
    tap(*rank->loginButton());
    EXPECT_FALSE(Social::isFacebookLogin());
    EXPECT_TRUE(ConnectFailedDialog::instance()->isOpen());
    EXPECT_EQ(ConnectFailedDialog::instance()->reasonLabel()->getString(), RankDialog::NO_INTERNET_TEXT);
}

TEST_F(RankStrip, TheGiftMarkFollowsTheFirstLogInGift) {
    UserDefault::setKeyValue(RankDialog::FIRST_LOGIN_KEY, false);
    rank->show(dialog, 1);
    EXPECT_FALSE(rank->firstLoginMark()->isVisible());
    UserDefault::setKeyValue(RankDialog::FIRST_LOGIN_KEY, true);
    // The key is read on show(), so the strip is shown again to pick up the change.
    rank->show(dialog, 1);
    EXPECT_TRUE(rank->firstLoginMark()->isVisible());
    // Acts on the strip as it stands, without another show().
    RankDialog::hideFirstLoginMark();
    EXPECT_FALSE(rank->firstLoginMark()->isVisible());
}

TEST_F(RankStrip, LooksRightOnADialog) {
    logIn();
    DataHelper::setLevelScore(1, 2700);
    server.answer(TestServer::RANK, Reply::text(R"({"level": 1, "rank": [
        {"sid": "f1", "name": "Bartholomewxy Smith", "score": 5200}, {"sid": "f2", "name": "Zoë Ann", "score": 3100},
        {"sid": "f3", "name": "Kai", "score": 900}]})"));
    SocialHelper::SetSocialIconTexture("f1", SocialPicture::decode(pictureText(40, 40)));
    rank->show(dialog, 1);
    settle();
    context.run(0.3);
    saveFrame("rank_strip.png");
    // Three friends, the player and three virtual players are seven, below the limit of ten, so
    // all are drawn.
    EXPECT_EQ(drawn().size(), 7u);
}

}  // namespace
