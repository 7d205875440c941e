#pragma once

#include "engine/LayerExtend.h"
#include "engine/ui/Button.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string>

// The title scene: the title, the play button, the social network's connect and disconnect
// buttons, and the sound and music switches. Built once per run, it also sets up what the whole
// game shares: the event centre, the touch shield, the counted modal mask, the purchase result
// popup, the connection views, the log-out dialog, the coin shop's store callbacks and the
// tutorial. It pays the first-run coin gift when it is built and the first-log-in gift at the
// first successful social log-in. The first press of play shows the story once; later presses go
// straight to the map.
class StartScene : public LayerExtend<platform::Layer> {
public:
    static constexpr const char* LAYOUT_FILE = "StartScene.json";
    // Pictures of the title and the story.
    static constexpr const char* SHEET_FILE = "title.plist";
    static constexpr const char* FIRST_PLAY_KEY = "first_play_game";
    static constexpr const char* FIRST_LOGIN_KEY = "first_login_reward";

    // Makes the scene on the first call, building the title, and returns it.
    static platform::ScenePtr getScene();
    // The title's layout layer (the record of the running scene names it).
    static platform::NodePtr getLayer();
    static std::shared_ptr<StartScene> create();
    // Null before the title was built.
    static std::shared_ptr<StartScene> instance();

    // Through the loading scene, which caches the map's resources, to the map.
    static void enterMapScene();
    static void login();
    static void showLogoutDialog();
    static void logout();
    static void LoginSuccessCallback();
    static void LoginFailCallback(const std::string& reason);
    static void LogoutSuccessCallback();
    // The first-log-in gift is still due ("first_login_reward", true when absent).
    static bool isFirstLogin();

    // The tutorial's layout objects the title keeps for it.
    const platform::NodePtr& storyPanel() const { return storyPanel_; }
    const platform::NodePtr& tutorialDialog() const { return tutorialDialog_; }
    const platform::NodePtr& tutorialHand() const { return tutorialHand_; }
    const platform::NodePtr& tutorialArrow() const { return tutorialArrow_; }

    static bool isAdShown();
    const platform::NodePtr& uiLayer() const { return UILayer_; }
    const ButtonPtr& playButton() const { return playButton_; }
    const ButtonPtr& connectButton() const { return connectButton_; }
    const ButtonPtr& disConnectButton() const { return disConnectButton_; }

    // For tests: forgets the scene and everything it set up for the game.
    static void resetInstance();

    StartScene() = default;

protected:
    void onNodeEnter() override;
    void onBackKeyClicked() override;

private:
    void build();
    void setupControls();
    void setupSwitches();
    void payFirstRunGift();
    void checkStoredLogin();
    void showSocialButtons(bool isLoggedIn);
    static void playAction();

    platform::NodePtr UILayer_;
    ButtonPtr playButton_;
    platform::NodePtr title_;
    double titleX_ = 0, titleY_ = 0;
    ButtonPtr connectButton_, disConnectButton_;
    platform::NodePtr firstConnectMark_;
    platform::NodePtr storyPanel_, tutorialDialog_, tutorialHand_, tutorialArrow_;
    ButtonPtr soundOn_, soundOff_, musicOn_, musicOff_;
    std::string logouId_;
};
