/*
 * Checks the title scene: the gift of the first start, the shared objects it builds, its switches,
 * and logging in and out. A fake social layer is installed before the title is entered; it keeps
 * the title's callbacks and answers a log-in at once or when the test says so. The effects are
 * read from the coins, the visible buttons, the mask counter and the shield. A second run of the
 * game is played by restartGame, which keeps the save file and the fake.
 */
#include "tests/script/meta/MetaFixture.h"

#include "engine/ui/ButtonHelper.h"
#include "script/meta/ConnectFailedDialog.h"
#include "script/meta/ConnectingNode.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/LogoutDialog.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShieldLayer.h"

namespace {

// A social layer whose log-in answers as the test sets it.
class FakeSocial : public TitleSocial {
public:
    // Success and Failure call back inside facebookLogin, before it returns. Later stays silent
    // until the test calls answerSuccess, which leaves the connecting state open to inspection.
    enum class Answer { Success, Failure, Later };

    bool network = true;
    bool loggedIn = false;
    Answer answer = Answer::Success;
    std::vector<bool> logins;  // ensureSession of each log-in started
    std::vector<std::string> resetIds;
    int friendsCleared = 0;
    int rankMarksHidden = 0;
    LoginSuccess success;
    LoginFailure failure;

    bool isNetworkConnect() override { return network; }
    bool isFacebookLogin() override { return loggedIn; }
    // The callbacks are only stored here, so they must be registered before a log-in that is
    // answered at once.
    void registerLoginCallbacks(LoginSuccess ok, LoginFailure failed) override
    {
        success = std::move(ok);
        failure = std::move(failed);
    }
    void facebookLogin(int timeout, bool ensureSession) override
    {
        EXPECT_EQ(timeout, TIME_FOR_LOGIN);
        logins.push_back(ensureSession);
        if (answer == Answer::Success)
            answerSuccess();
        else if (answer == Answer::Failure)
            failure("network timeout");
    }
    // The flag is set before the callback runs, because the title ignores a success that arrives
    // while the layer still reports being logged out.
    void answerSuccess()
    {
        loggedIn = true;
        success();
    }
    void facebookLogout(std::function<void()> done) override
    {
        // Logged out before done is called, so the title sees the new state when it updates its
        // buttons.
        loggedIn = false;
        done();
    }
    std::string playerSocialId() override { return "player-7"; }
    void resetUpdateState(const std::string& id) override { resetIds.push_back(id); }
    void clearFriends() override { ++friendsCleared; }
    void hideRankFirstLoginMark() override { ++rankMarksHidden; }
};

class Title : public MetaTest {
protected:
    void SetUp() override
    {
        MetaTest::SetUp();
        social = std::make_shared<FakeSocial>();
        // Before any title is entered, since a stored log-in is reopened on the way in.
        TitleSocial::install(social);
    }

    // The next start of the game over the same save file.
    void restartGame()
    {
        forgetMeta();
        // Installed again after forgetMeta and before the new title. It is the same object, so its
        // log-in state and its counts carry over the restart.
        TitleSocial::install(social);
        map.reset();
        restartStore();
        enterTitle();
    }

    StartScene& title() { return *StartScene::instance(); }
    ConnectFailedDialog& failedDialog() { return *ConnectFailedDialog::instance(); }
    bool connecting() { return ConnectingNode::instance()->isShown(); }

    std::shared_ptr<FakeSocial> social;
};

TEST_F(Title, TheFirstStartPaysTheGiftOnceAndSavesIt)
{
    const int gift = GameConfig::instance().getInt("FirstPlayGame");
    enterTitle();
    EXPECT_EQ(DataHelper::getCoin(), gift);
    // Asks for the scene a second time in the same run, which must neither build it again nor pay
    // again.
    StartScene::getScene();
    EXPECT_EQ(DataHelper::getCoin(), gift) << "the title is built once a run";
    restartGame();
    EXPECT_EQ(DataHelper::getCoin(), gift) << "saved, and not paid again";
    // Two runs have entered the title by now, yet only one report may exist.
    EXPECT_EQ(reports("EnterStartScene").size(), 1u) << "reported once per install";
}

TEST_F(Title, BuildingTheTitleSetsUpWhatTheGameShares)
{
    enterTitle();
    EXPECT_TRUE(TutorialEngine::getInstance().isInited());
    ASSERT_TRUE(ModalLayer::shared());
    // The mask has to cover the whole window.
    EXPECT_EQ(ModalLayer::shared()->getContentSize(), platform::Director::instance().getWinSize());
    EXPECT_TRUE(ShieldLayer::layer());
    EXPECT_TRUE(BuyCoinSuccess::instance());
    EXPECT_TRUE(ConnectingNode::instance());
    EXPECT_TRUE(LogoutDialog::instance());
    // These exist without a parent, so they must be held elsewhere than in the scene tree.
    EXPECT_EQ(title().storyPanel()->getParent(), nullptr) << "kept for the tutorial, off the screen";
    EXPECT_EQ(title().tutorialHand()->getParent(), nullptr);
    EXPECT_EQ(Helper::runningInstance(), StartScene::getLayer());
    EXPECT_TRUE(onScreen(*title().playButton()));
    EXPECT_TRUE(onScreen(*title().connectButton()));
    EXPECT_FALSE(onScreen(*title().disConnectButton()));
}

TEST_F(Title, TheSwitchesFlipTheStoredSettingsAndShowTheOtherButton)
{
    enterTitle();
    tap("StartSoundEnableButton");
    EXPECT_FALSE(DataHelper::getSoundEnable());
    EXPECT_TRUE(onScreen(*layoutObject("StartSoundDisableButton", "test")));
    EXPECT_FALSE(onScreen(*layoutObject("StartSoundEnableButton", "test")));
    // The way back is tested through the other button, as each of the pair only switches in one
    // direction.
    tap("StartSoundDisableButton");
    EXPECT_TRUE(DataHelper::getSoundEnable());
    tap("StartMusicEnableButton");
    EXPECT_FALSE(DataHelper::getMusicEnable());
    EXPECT_TRUE(onScreen(*layoutObject("StartMusicDisableButton", "test")));
}

TEST_F(Title, TheFirstLogInPaysItsGiftOnceAndLoggingOutAndInAgainPaysNothing)
{
    enterTitle();
    const int before = DataHelper::getCoin();
    const platform::NodePtr mark = layoutObject("FristConnectButtonMark", "test");
    EXPECT_TRUE(onScreen(*mark));
    // The fake answers within the tap, so the gift, the mark and the buttons can be checked
    // without running any time.
    tap(*title().connectButton());
    ASSERT_EQ(social->logins, std::vector<bool>{false}) << "with the log-in screen";
    const int gift = GameConfig::instance().getInt("FirstLoginReward");
    EXPECT_EQ(DataHelper::getCoin(), before + gift);
    EXPECT_FALSE(StartScene::isFirstLogin());
    EXPECT_EQ(mark->getParent(), nullptr);
    EXPECT_EQ(social->rankMarksHidden, 1);
    EXPECT_FALSE(connecting());
    EXPECT_TRUE(onScreen(*title().disConnectButton()));
    EXPECT_FALSE(onScreen(*title().connectButton()));

    tap(*title().disConnectButton());
    run(0.5);
    // The log-out happens only after this confirmation; the tap before it just opens the question.
    tap("ensureLogout");
    run(0.5);
    EXPECT_FALSE(social->loggedIn);
    EXPECT_EQ(social->resetIds, std::vector<std::string>{"player-7"});
    EXPECT_EQ(social->friendsCleared, 1);
    EXPECT_TRUE(onScreen(*title().connectButton()));
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0);

    // The gift hangs on the stored first log-in, not on the change from logged out to logged in,
    // so the coins stay at before + gift.
    tap(*title().connectButton());
    EXPECT_EQ(DataHelper::getCoin(), before + gift);
    restartGame();
    // The mark can still be found by name after the restart; only its missing parent tells that it
    // is not shown.
    EXPECT_EQ(ObjectCreator::instance().getObjectByName("FristConnectButtonMark")->getParent(), nullptr)
        << "the mark stays away once the gift was paid";
}

TEST_F(Title, ASuccessAnswerWhileLoggedOutChangesNothing)
{
    enterTitle();
    const int before = DataHelper::getCoin();
    // Called directly, with the fake still logged out. The first-log-in gift must remain unspent
    // for a real log-in.
    StartScene::LoginSuccessCallback();
    EXPECT_EQ(DataHelper::getCoin(), before);
    EXPECT_TRUE(StartScene::isFirstLogin());
    EXPECT_TRUE(onScreen(*title().connectButton()));
}

TEST_F(Title, CancellingTheLogOutKeepsTheLogInAndTheMaskCount)
{
    // Set before the title is entered, so that it comes up with the log-out button showing.
    social->loggedIn = true;
    enterTitle();
    tap(*title().disConnectButton());
    run(0.5);
    // The question holds the mask once; cancelling must give back exactly that one.
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 1);
    tap("quitLogout");
    run(0.5);
    EXPECT_TRUE(social->loggedIn);
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), 0);
    EXPECT_TRUE(onScreen(*title().disConnectButton()));
}

// One way for a log-in to fail. The field logins is how many calls reach the social layer per
// attempt: 0 without a network, because the title stops before asking, and 1 when the layer itself
// refuses.
struct FailureCase {
    const char* name;
    bool network;
    const char* reason;
    std::size_t logins;
};

class TitleLogInFails : public Title, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TitleLogInFails, TheFailedDialogTellsWhyAndOneOkClosesIt)
{
    const FailureCase& c = GetParam();
    social->network = c.network;
    social->answer = FakeSocial::Answer::Failure;
    enterTitle();
    tap(*title().connectButton());
    // The second attempt is still made, so the count below is 2 * 1 = 2 with a network and 2 * 0 =
    // 0 without. It must not open the dialog or raise the shield twice, or the single OK below
    // would not clear both.
    StartScene::login();  // again while the dialog is open: it stays as it is
    EXPECT_EQ(social->logins.size(), 2 * c.logins);
    ASSERT_TRUE(failedDialog().isOpen());
    EXPECT_EQ(text(failedDialog().reasonLabel()), c.reason);
    EXPECT_FALSE(connecting());
    EXPECT_TRUE(ShieldLayer::isUp());
    run(0.5);
    tap("FailedOKButton");
    run(0.5);
    EXPECT_FALSE(failedDialog().isOpen());
    EXPECT_FALSE(ShieldLayer::isUp());
    EXPECT_FALSE(onScreen(*failedDialog().node()));
    // Only the gift of the first start is there; a failed log-in pays nothing.
    EXPECT_EQ(DataHelper::getCoin(), GameConfig::instance().getInt("FirstPlayGame"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleLogInFails,
                         ::testing::Values(FailureCase{"NoNetwork", false, ConnectFailedDialog::NO_NETWORK_TEXT, 0},
                                           FailureCase{"RefusedByTheNetwork", true, ConnectFailedDialog::FAILED_TEXT, 1}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(Title, AStoredLogInReopensSilentlyAtTheFirstEntryOnlyAndLaterEntriesClearUp)
{
    social->loggedIn = true;
    // Holds the answer back, so the connecting node can be seen before and after it.
    social->answer = FakeSocial::Answer::Later;
    enterTitle();
    ASSERT_EQ(social->logins, std::vector<bool>{true}) << "without the log-in screen";
    EXPECT_TRUE(connecting()) << "until the social layer answers";
    social->answerSuccess();
    EXPECT_FALSE(connecting());

    // Leaves a disabled button and a shown connecting node behind. The button is enabled first, so
    // the check after disableAllButton shows a real change.
    title().playButton()->setEnable(true);
    ButtonHelper::instance().disableAllButton();
    EXPECT_FALSE(title().playButton()->isEnable());
    ConnectingNode::instance()->show(StartScene::getLayer(), StartScene::getLayer());
    // Goes away to the map and back, since the clearing up is done on entering the title.
    enterMap();
    enterTitle();
    EXPECT_EQ(social->logins.size(), 1u) << "restored once a run";
    EXPECT_FALSE(connecting());
    EXPECT_TRUE(title().playButton()->isEnable()) << "what the tutorial disabled works again";
}

TEST_F(Title, TheBackKeyOnTheDesktopShowsNoAdvert)
{
    enterTitle();
    platform::Director::instance().getTouchDispatcher().backKeyPressed();
    run(0.1);
    EXPECT_FALSE(StartScene::isAdShown());
    // The title must still be the running scene, so the key has not led away from it.
    EXPECT_EQ(Helper::runningInstance(), StartScene::getLayer());
}

}  // namespace
