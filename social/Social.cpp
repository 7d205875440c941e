/*
 * Offers the game one entry point to the social functions and passes the work on: log-in and
 * callbacks go to SocialAndroid, stored state to SocialUserDefault, back-end calls to
 * SocialRequests. What it adds itself is mostly checks of the stored log-in, which throw
 * ScriptError when a call comes in the wrong state. Callers therefore ask isFacebookLogin() first,
 * as RankDialog does before it requests a ranking.
 */
#include "social/Social.h"

#include "engine/CommonHost.h"
#include "engine/ScriptError.h"
#include "social/SocialUserDefault.h"

namespace {

// The request's name begins the message, for example "getrank needs the social log-in".
void requireLogin(const char* request) {
    if (!SocialUserDefault::isFacebookLogin()) {
        throw ScriptError(std::string(request) + " needs the social log-in");
    }
}

}  // namespace

bool Social::isNetworkConnect() { return Common::isNetworkConnect() == true; }

void Social::facebookLogin(int timeout, bool ensureSession) {
    // Reopening a session is meant for a player who is logged in already, so ensureSession skips
    // this check.
    if (!ensureSession && SocialUserDefault::isFacebookLogin()) {
        throw ScriptError("Don't repeatedly call the login");
    }
    SocialAndroid::facebookLogin(timeout, ensureSession);
}

void Social::ensureOpenFacebookSession(int timeout) {
    // The guard makes this callable at any time: while logged out it returns without starting a
    // log-in or throwing.
    if (SocialUserDefault::isFacebookLogin()) facebookLogin(timeout, true);
}

void Social::facebookLogout(const std::function<void()>& successcb) {
    if (!SocialUserDefault::isFacebookLogin()) {
        throw ScriptError("Need FacebookLogin");
    }
    // The platform logs out first, then the stored state is changed and flushed, and the callback
    // comes last, so code run from successcb finds the new state already saved. An empty successcb
    // is allowed.
    SocialAndroid::facebookLogout();
    SocialUserDefault::setKeyValue(SocialUserDefault::LOGIN_KEY, false);
    SocialUserDefault::setKeyValue(SocialUserDefault::PROFILE_KEY, std::nullopt);
    SocialUserDefault::flush();
    if (successcb) successcb();
}

bool Social::isFacebookLogin() { return SocialUserDefault::isFacebookLogin(); }

// Callers must handle an empty result: RankDialog sends no request without an id, and RankTable
// then lists the player without one.
std::optional<std::string> Social::getPlayerFacebookId() { return SocialUserDefault::getFacebookId(); }

void Social::registerFacebookLoginCallback(std::function<void()> successcb,
                                           std::function<void(const SocialAndroid::Reason&)> failcb) {
    SocialAndroid::registerFacebookLoginCallback(std::move(successcb), std::move(failcb));
}

void Social::registerFacebookGetPlayerInfo(std::function<void(const nlohmann::json&)> successcb,
                                           std::function<void(const SocialAndroid::Reason&)> failcb) {
    SocialAndroid::registerFacebookGetPlayerInfo(std::move(successcb), std::move(failcb));
}

void Social::registerFacebookGetFriends(std::function<void(const nlohmann::json&)> successcb,
                                        std::function<void(const SocialAndroid::Reason&)> failcb) {
    SocialAndroid::registerFacebookGetFriends(std::move(successcb), std::move(failcb));
}

void Social::registerFacebookGetIconCallback(
    std::function<void(const std::string&, const platform::TexturePtr&)> callback) {
    SocialAndroid::registerFacebookGetIconCallback(std::move(callback));
}

void Social::socialPutFriends(const std::string& sid, const nlohmann::json& friends,
                              SocialRequests::TextAnswer successcb, SocialRequests::Fail failcb) {
    SocialRequests::putFriends(sid, friends, std::move(successcb), std::move(failcb));
}

void Social::socialGetPlayerMaxLevel(const std::string& sid, SocialRequests::JsonAnswer successcb,
                                     SocialRequests::Fail failcb) {
    // A missing log-in is thrown to the caller at once; failcb isn't called for it and nothing is
    // sent.
    requireLogin("getfriendsmaxlevel");
    SocialRequests::getPlayerMaxLevel(sid, std::move(successcb), std::move(failcb));
}

void Social::socialGetRank(const std::string& sid, int level, SocialRequests::JsonAnswer successcb,
                           SocialRequests::Fail failcb) {
    // The log-in is checked when the request is made, not when it is answered, so a log-out in
    // between is possible; RankTable checks again before it takes the rows.
    requireLogin("getrank");
    SocialRequests::getRank(sid, level, std::move(successcb), std::move(failcb));
}

void Social::socialPutLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos,
                                 SocialRequests::TextAnswer successcb, SocialRequests::Fail failcb) {
    // Checked before the callbacks are moved on, so a refused upload never reaches SocialRequests.
    requireLogin("putlevelscore");
    SocialRequests::putLevelsInfo(sid, levelinfos, std::move(successcb), std::move(failcb));
}
