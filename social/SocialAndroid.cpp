/*
 * Keeps one shared set of game callbacks and the host that log-in and log-out calls go to. The
 * register functions fill the callbacks, SocialCallback reads them through callbacks() when an
 * answer arrives, and outgoing calls go through host().
 */
#include "social/SocialAndroid.h"

#include "social/SocialOnPC.h"

namespace {

struct Bridge {
    SocialAndroid::Callbacks callbacks;
    std::shared_ptr<SocialHost> host;
};

Bridge& bridge() {
    static Bridge social;
    return social;
}

}  // namespace

const SocialAndroid::Callbacks& SocialAndroid::callbacks() { return bridge().callbacks; }

void SocialAndroid::registerFacebookLoginCallback(std::function<void()> successcb,
                                                  std::function<void(const Reason&)> failcb) {
    bridge().callbacks.LoginSuccessCallback = std::move(successcb);
    bridge().callbacks.LoginFailCallback = std::move(failcb);
}

void SocialAndroid::registerFacebookGetPlayerInfo(std::function<void(const nlohmann::json&)> successcb,
                                                  std::function<void(const Reason&)> failcb) {
    bridge().callbacks.GetPlayerInfoSuccess = std::move(successcb);
    bridge().callbacks.GetPlayerInfoFail = std::move(failcb);
}

void SocialAndroid::registerFacebookGetFriends(std::function<void(const nlohmann::json&)> successcb,
                                               std::function<void(const Reason&)> failcb) {
    bridge().callbacks.FacebookGetFriendsSuccessCallback = std::move(successcb);
    bridge().callbacks.FacebookGetFriendsFailCallback = std::move(failcb);
}

void SocialAndroid::registerFacebookGetIconCallback(
    std::function<void(const std::string&, const platform::TexturePtr&)> callback) {
    bridge().callbacks.FacebookGetIconCallback = std::move(callback);
}

// The host is told whether a log-in screen is allowed, the opposite of ensureSession, so the flag
// is inverted: ensureSession true passes allowLoginScreen false.
void SocialAndroid::facebookLogin(int timeout, bool ensureSession) { host().facebookLogin(!ensureSession, timeout); }

void SocialAndroid::facebookLogout() { host().facebookLogout(); }

void SocialAndroid::setHost(std::shared_ptr<SocialHost> host) { bridge().host = std::move(host); }

SocialHost& SocialAndroid::host() {
    // Made on first use, so after setHost(nullptr) or reset() the next call gets a new SocialOnPC
    // instead of dereferencing null.
    if (!bridge().host) {
        bridge().host = std::make_shared<SocialOnPC>();
    }
    return *bridge().host;
}

// The shared object is assigned in place, so a reference from callbacks() stays valid but then
// sees empty functions.
void SocialAndroid::reset() { bridge() = Bridge{}; }
