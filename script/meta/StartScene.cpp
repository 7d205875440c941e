/*
 * Builds the title screen once, keeps it in one state record, and runs its buttons, log-in,
 * log-out and back key. getScene leads through create to build, which loads the layout, wires the
 * controls and then publishes the instance that the static handlers fetch when a click or callback
 * arrives. Each entry to the scene runs onNodeEnter, which restarts the animations, reopens a
 * stored log-in the first time and brings the switches up to date. Log-in and log-out share one
 * pattern: show the connecting indicator, call TitleSocial, and let the callback hide it and swap
 * the buttons.
 */
#include "script/meta/StartScene.h"

#include "engine/CommonHost.h"
#include "engine/EventCenter.h"
#include "engine/ScriptError.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/ButtonHelper.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "script/features/TutorialEngine.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyCoinSuccess.h"
#include "script/meta/ConnectFailedDialog.h"
#include "script/meta/ConnectingNode.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/LogoutDialog.h"
#include "script/meta/TitleSocial.h"
#include "script/online/AdUtil.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/MusicButtonUtil.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/ShieldLayer.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

struct TitleState {
    platform::ScenePtr scene;
    std::shared_ptr<StartScene> instance;
    bool isAdShown = false;
    // Set by the first entry to the scene and cleared only by resetInstance, so a stored log-in is
    // reopened once, not on each return to the title.
    bool isLoginChecked = false;
};

// The record is allocated once and not deleted, so no scene or node is released from a static
// destructor at program exit.
TitleState& state()
{
    static auto* title = new TitleState;
    return *title;
}

const std::string kOwner = "title";

// An absent key counts as true, so a new save still has its gifts due; paying a gift stores false.
bool flagOrTrue(const char* key) { return UserDefault::getKeyValue(key, true) == true; }

void onClick(const ButtonPtr& button, std::function<void()> action)
{
    button->setClickupCallback([action = std::move(action)](const std::any&, float, float) { action(); });
}

}  // namespace

platform::ScenePtr StartScene::getScene()
{
    // The scene is stored only after create has succeeded; if the build throws, the next call
    // starts again from an empty record.
    if (!state().scene) {
        auto scene = platform::Scene::create();
        scene->addChild(create(), 0);
        state().scene = scene;
    }
    return state().scene;
}

platform::NodePtr StartScene::getLayer()
{
    // Makes sure the instance exists before it is read, so this may be the call that builds the
    // whole title.
    getScene();
    return state().instance->UILayer_;
}

std::shared_ptr<StartScene> StartScene::create()
{
    if (state().instance)
        return state().instance;
    state().isAdShown = false;
    EventCenter::instance().init();
    ShieldLayer::init();
    // The layer must be owned by a shared_ptr before build runs, because build publishes it with
    // shared_from_this.
    auto layer = std::make_shared<StartScene>();
    layer->setTag(Helper::TAG_ROOTLAYER);
    layer->setContentSize(platform::Director::instance().getWinSize());
    layer->setNodeEventEnabled(true);
    layer->setKeypadEnable(true);
    layer->build();
    XLog::info("StartScene.create");
    return layer;
}

void StartScene::build()
{
    // The title's sheet is loaded as RGBA8888 and the former default format is put back, so
    // textures loaded later are not affected.
    const platform::PixelFormat format = platform::Texture::getDefaultPixelFormat();
    platform::Texture::setDefaultPixelFormat(platform::PixelFormat::RGBA8888);
    platform::SpriteFrameCache::instance().addSpriteFramesWithFile(SHEET_FILE);
    platform::Texture::setDefaultPixelFormat(format);
    UILayer_ = UiLayoutParser::parse(LAYOUT_FILE);
    if (!UILayer_)
        throw ScriptError(std::string("title: the layout ") + LAYOUT_FILE + " builds no screen");
    BuyCoinSuccess::create();
    ModalLayer::prepareShared(layoutObject(ModalLayer::SHARED_MASK_NAME, kOwner));
    storyPanel_ = layoutObject("storyPanel", kOwner);
    // The panel leaves the screen here, but storyPanel_ still holds it for the tutorial to fetch
    // through storyPanel().
    storyPanel_->removeFromParent(false);
    addChild(UILayer_);
    setupControls();
    // From here on instance() answers. The button handlers wired just above dereference it without
    // a check, which holds because they run on a click, after the build.
    state().instance = std::static_pointer_cast<StartScene>(shared_from_this());
    ConnectingNode::create();
    BuyCoinDialog::registerBuyCoinEvent();
    Common::setNeedShowAndroidLoading(false);
    setupSwitches();
    LogoutDialog::create(&StartScene::logout);
    TutorialEngine::getInstance().init();
}

void StartScene::setupControls()
{
    playButton_ = layoutObject<Button>("StartScenePlayButton", kOwner);
    onClick(playButton_, &StartScene::playAction);
    title_ = layoutObject("StartSceenTitle", kOwner);
    const LayoutMarks& marks = LayoutMarks::of(*title_);
    // The layout's marked position wins; an axis without a mark falls back to where the title
    // stands now. onNodeEnter needs this resting place for each replay of the title's animation.
    titleX_ = marks.posX.value_or(title_->getPositionX());
    titleY_ = marks.posY.value_or(title_->getPositionY());
    tutorialDialog_ = layoutObject("TutortialDialog", kOwner);
    tutorialHand_ = layoutObject("TutorialHand", kOwner);
    tutorialHand_->removeFromParent(false);
    tutorialArrow_ = layoutObject("TutorialArrow", kOwner);
    tutorialArrow_->removeFromParent(false);
    connectButton_ = layoutObject<Button>("ConnectButton", kOwner);
    onClick(connectButton_, &StartScene::login);
    disConnectButton_ = layoutObject<Button>("DisConnectButton", kOwner);
    onClick(disConnectButton_, &StartScene::showLogoutDialog);
    ConnectFailedDialog::create();
    firstConnectMark_ = layoutObject("FristConnectButtonMark", kOwner);
    // Once the first-log-in gift is paid the mark is taken out of the tree but still held, so
    // later code tests its parent, not the pointer.
    if (!isFirstLogin())
        firstConnectMark_->removeFromParent(false);
    payFirstRunGift();
}

// Saved at once: a gift that reached the save file only with a later write could be paid again.
void StartScene::payFirstRunGift()
{
    if (!flagOrTrue(FIRST_PLAY_KEY))
        return;
    DataHelper::changeCoin(GameConfig::instance().getInt("FirstPlayGame"));
    UserDefault::setKeyValue(FIRST_PLAY_KEY, false);
    DataHelper::flush();
}

// Both buttons of a pair get the same handler: whichever of the two is pressed, the setting is
// changed first and the pair is then redrawn from it. The handlers capture nothing and look the
// title up on each click, so the buttons hold no reference to their owner.
void StartScene::setupSwitches()
{
    soundOn_ = layoutObject<Button>("StartSoundEnableButton", kOwner);
    soundOff_ = layoutObject<Button>("StartSoundDisableButton", kOwner);
    musicOn_ = layoutObject<Button>("StartMusicEnableButton", kOwner);
    musicOff_ = layoutObject<Button>("StartMusicDisableButton", kOwner);
    for (const ButtonPtr& button : {soundOn_, soundOff_}) {
        onClick(button, [] {
            StartScene& title = *instance();
            MusicButtonUtil::resetSound();
            MusicButtonUtil::setSoundButtonEnable(*title.soundOn_, *title.soundOff_);
        });
    }
    for (const ButtonPtr& button : {musicOn_, musicOff_}) {
        onClick(button, [] {
            StartScene& title = *instance();
            MusicButtonUtil::resetMusic();
            MusicButtonUtil::setMusicButtonEnable(*title.musicOn_, *title.musicOff_);
        });
    }
}

std::shared_ptr<StartScene> StartScene::instance() { return state().instance; }

void StartScene::onNodeEnter()
{
    UserReport::postOneTimeEvent("EnterStartScene");
    ButtonHelper::instance().enableAllDisabledButton();
    SequencePlayer::play(*playButton_, "StartScenePlayButton");
    // Back to the resting place first, so the animation starts from the same point on each entry,
    // wherever the last run left the title.
    title_->setPosition(static_cast<float>(titleX_), static_cast<float>(titleY_));
    SequencePlayer::play(*title_, "StartSceenTitleAction");
    checkStoredLogin();
    // Read after checkStoredLogin, because a log-in that answers within the call may already have
    // changed the flag.
    showSocialButtons(TitleSocial::instance().isFacebookLogin());
    if (Helper::isMusicEnable())
        Helper::playBackgroundMusic(MUSIC_WORLDBACKGROUND);
    MusicButtonUtil::setSoundButtonEnable(*soundOn_, *soundOff_);
    MusicButtonUtil::setMusicButtonEnable(*musicOn_, *musicOff_);
    if (firstConnectMark_->getParent() && firstConnectMark_->isVisible())
        SequencePlayer::play(*firstConnectMark_, "commonButtonScale");
}

// The first entry reopens a stored log-in without the log-in screen; later entries only clear away
// what a log-in left behind. With no stored log-in the first entry does nothing but mark the check
// as done.
void StartScene::checkStoredLogin()
{
    TitleSocial& social = TitleSocial::instance();
    if (state().isLoginChecked) {
        // Back from the map: whatever a log-in left on screen goes.
        if (ConnectingNode* indicator = ConnectingNode::instance())
            indicator->hide();
        ConnectFailedDialog::close();
        ShieldLayer::removeShieldLayer();
        return;
    }
    state().isLoginChecked = true;
    if (!social.isFacebookLogin())
        return;
    // Indicator and callbacks come before facebookLogin, which may report its result before it
    // returns. In the other order the callback would hide an indicator not yet shown, and it would
    // then stay up.
    ConnectingNode::instance()->show(UILayer_, UILayer_);
    social.registerLoginCallbacks(&StartScene::LoginSuccessCallback, &StartScene::LoginFailCallback);
    social.facebookLogin(TitleSocial::TIME_FOR_LOGIN, true);
}

void StartScene::showSocialButtons(bool isLoggedIn)
{
    connectButton_->setVisible(!isLoggedIn);
    disConnectButton_->setVisible(isLoggedIn);
}

void StartScene::playAction()
{
    Helper::playEffect(SOUND_PLAY);
    if (DataHelper::getHasEnterCartoonScene())
        enterMapScene();
    else
        Helper::enterCartoonScene();
}

void StartScene::enterMapScene()
{
    // The callback must be in place before the loading scene is entered. It caches the map's
    // resources only while no map animation config is present, so a second trip from the title can
    // skip that work.
    LoadingScene::setLoadingCallback([] {
        if (!Helper::getMapAnimationConfig())
            Helper::cacheMapResources();
        Helper::enterMapScene();
    });
    Helper::enterLoadingScene();
}

void StartScene::login()
{
    StartScene& title = *instance();
    TitleSocial& social = TitleSocial::instance();
    // Without a network no log-in is started and no indicator appears; the player gets the dialog
    // with its own no-network text.
    if (!social.isNetworkConnect()) {
        ConnectFailedDialog& failed = *ConnectFailedDialog::instance();
        failed.setReason(ConnectFailedDialog::NO_NETWORK_TEXT);
        failed.show(title.UILayer_);
        return;
    }
    social.registerLoginCallbacks(&StartScene::LoginSuccessCallback, &StartScene::LoginFailCallback);
    ConnectingNode::instance()->show(title.UILayer_, title.UILayer_);
    social.facebookLogin(TitleSocial::TIME_FOR_LOGIN, false);
}

// Serves both the connect button and the reopened stored log-in, so either of them can pay the
// first-log-in gift.
void StartScene::LoginSuccessCallback()
{
    TitleSocial& social = TitleSocial::instance();
    if (!social.isFacebookLogin())
        return;
    StartScene& title = *instance();
    if (isFirstLogin()) {
        // Coins are added before the coin labels are reset, so the labels can pick up the new
        // total. Clearing the key makes isFirstLogin false, and a second log-in skips this block.
        DataHelper::changeCoin(GameConfig::instance().getInt("FirstLoginReward"));
        Helper::playEffect(SOUND_BUY_COIN_SUCCESS);
        UserDefault::setKeyValue(FIRST_LOGIN_KEY, false);
        BuyCoinSuccess::resetAllShowCoinsLabel();
        title.firstConnectMark_->removeFromParent(false);
        social.hideRankFirstLoginMark();
    }
    title.showSocialButtons(true);
    ConnectingNode::instance()->hide();
}

// The reason is ignored: each failure shows the same text. Setting it again here replaces the
// no-network text an earlier attempt may have left.
void StartScene::LoginFailCallback(const std::string& /*reason*/)
{
    StartScene& title = *instance();
    ConnectFailedDialog& failed = *ConnectFailedDialog::instance();
    failed.setReason(ConnectFailedDialog::FAILED_TEXT);
    ConnectingNode::instance()->hide();
    failed.show(title.shared_from_this());
}

void StartScene::showLogoutDialog() { LogoutDialog::instance()->show(instance()->UILayer_); }

void StartScene::logout()
{
    TitleSocial& social = TitleSocial::instance();
    if (!social.isFacebookLogin())
        return;
    StartScene& title = *instance();
    // The id is saved before the log-out, since LogoutSuccessCallback needs it to reset that
    // player's state and facebookLogout calls back at once.
    title.logouId_ = social.playerSocialId();
    ConnectingNode::instance()->show(title.UILayer_, title.UILayer_);
    social.facebookLogout(&StartScene::LogoutSuccessCallback);
    social.clearFriends();
}

void StartScene::LogoutSuccessCallback()
{
    StartScene& title = *instance();
    title.showSocialButtons(false);
    ConnectingNode::instance()->hide();
    TitleSocial::instance().resetUpdateState(title.logouId_);
}

bool StartScene::isFirstLogin() { return flagOrTrue(FIRST_LOGIN_KEY); }

void StartScene::onBackKeyClicked()
{
    // A press shows the advert only if the host reports one ready, none was shown since the title
    // was built, and the policy allows it; a host that gives no answer counts as not ready. That
    // press opens no exit dialog, but the next one does.
    if (Common::isTextInterstitialADReady().value_or(false) && !state().isAdShown && AdUtil::settings().exitAdShow) {
        AdUtil::showExitAd();
        state().isAdShown = true;
        return;
    }
    Common::showExitDialog();
}

bool StartScene::isAdShown() { return state().isAdShown; }

void StartScene::resetInstance()
{
    // Drops the scene and the instance and clears both flags, so the next getScene builds a new
    // title and checks the stored log-in again.
    state() = TitleState{};
    BuyCoinSuccess::resetInstance();
    ConnectFailedDialog::resetInstance();
    ConnectingNode::resetInstance();
    LogoutDialog::resetInstance();
    ModalLayer::resetShared();
}
