/*
 * Connects the interfaces the screens use to the social classes. Two adapters forward calls to
 * Social, SocialHelper, RankDialog and UpdateMaskScore, and install registers them together with
 * the map's object and two function pointers. The adapters hold no state of their own:
 * RankDialogHost looks up the current strip whenever it needs one, and SocialTitle translates
 * between the title's plain strings and the optional or JSON values underneath.
 */
#include "social/SocialSeams.h"

#include "script/features/LevelServices.h"
#include "script/features/RankStripHost.h"
#include "script/meta/StartScene.h"
#include "script/meta/TitleSocial.h"
#include "social/RankDialog.h"
#include "social/Social.h"
#include "social/SocialHelper.h"
#include "social/SocialMap.h"
#include "social/UpdateMaskScore.h"

namespace {

class RankDialogHost : public RankStripHost {
public:
    void create() override { RankDialog::create(); }
    void detach() override {
        // instance() can be null, and the call then does nothing, so the screens may call in
        // without knowing whether a strip exists.
        if (RankDialog* strip = RankDialog::instance()) strip->detach();
    }
    void show(const platform::NodePtr& dialog, int level) override {
        if (RankDialog* strip = RankDialog::instance()) strip->show(dialog, level);
    }
    void moveOut() override {
        if (RankDialog* strip = RankDialog::instance()) strip->MoveOut();
    }
};

class SocialTitle : public TitleSocial {
public:
    bool isNetworkConnect() override { return Social::isNetworkConnect(); }
    bool isFacebookLogin() override { return Social::isFacebookLogin(); }
    void registerLoginCallbacks(LoginSuccess success, LoginFailure failure) override {
        SocialHelper::registerLoginCallbacks(std::move(success),
                                             [failure = std::move(failure)](const SocialAndroid::Reason& reason) {
                                                 // A text reason is taken out as it is, because dump
                                                 // would put quotes around it; other values become
                                                 // their JSON text, so the number -1 arrives as "-1".
                                                 if (failure) failure(reason.is_string() ? reason.get<std::string>() : reason.dump());
                                             });
    }
    void facebookLogin(int timeout, bool ensureSession) override {
        if (ensureSession) {
            Social::ensureOpenFacebookSession(timeout);
        } else {
            Social::facebookLogin(timeout);
        }
    }
    void facebookLogout(std::function<void()> success) override { Social::facebookLogout(success); }
    std::string playerSocialId() override { return Social::getPlayerFacebookId().value_or(""); }
    void resetUpdateState(const std::string& socialId) override {
        // The empty text is what playerSocialId returns when there is no id, so it must not reach
        // the upload flags as if it were one.
        if (!socialId.empty()) UpdateMaskScore::resetUpdateState(socialId);
    }
    void clearFriends() override {
        SocialHelper::clearFriendsMaxLevelInfo();
        RankDialog::clearRankInfoList();
    }
    void hideRankFirstLoginMark() override { RankDialog::hideFirstLoginMark(); }
};

}  // namespace

void SocialSeams::install() {
    TitleSocial::install(std::make_shared<SocialTitle>());
    // A log-in from the rank strip pays the first log-in's gift as the title's does.
    RankDialog::setLoginSuccessHandler(&StartScene::LoginSuccessCallback);
    LevelServices::installSocial({&Social::getPlayerFacebookId, &UpdateMaskScore::putUpdateScore});
    RankStripHost::install(std::make_shared<RankDialogHost>());
    MapSocial::install(std::make_shared<SocialMap>());
    SocialMap::installMapHooks();
}
