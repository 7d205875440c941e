#pragma once

#include "platform/render/Texture.h"
#include "social/SocialHost.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

// The social log-in's side of the host bridge: the callbacks the game registers for the host's
// answers, and the bridge calls that start a log-in or a log-out. A registration replaces the
// previous one of its kind.
class SocialAndroid {
public:
    // The host's failure reason, as it gave it.
    using Reason = nlohmann::json;

    struct Callbacks {
        std::function<void()> LoginSuccessCallback;
        std::function<void(const Reason&)> LoginFailCallback;
        std::function<void(const nlohmann::json& info)> GetPlayerInfoSuccess;
        std::function<void(const Reason&)> GetPlayerInfoFail;
        std::function<void(const nlohmann::json& friends)> FacebookGetFriendsSuccessCallback;
        std::function<void(const Reason&)> FacebookGetFriendsFailCallback;
        std::function<void(const std::string& sid, const platform::TexturePtr& texture)> FacebookGetIconCallback;
    };
    static const Callbacks& callbacks();

    static void registerFacebookLoginCallback(std::function<void()> successcb,
                                              std::function<void(const Reason&)> failcb);
    static void registerFacebookGetPlayerInfo(std::function<void(const nlohmann::json&)> successcb,
                                              std::function<void(const Reason&)> failcb);
    static void registerFacebookGetFriends(std::function<void(const nlohmann::json&)> successcb,
                                           std::function<void(const Reason&)> failcb);
    static void registerFacebookGetIconCallback(
        std::function<void(const std::string&, const platform::TexturePtr&)> callback);

    // The log-in screen is allowed unless an open session is only being reopened.
    static void facebookLogin(int timeout, bool ensureSession);
    static void facebookLogout();

    // The desktop simulation unless a host is set; none puts it back.
    static void setHost(std::shared_ptr<SocialHost> host);
    static SocialHost& host();

    // For tests: forgets the callbacks and the host.
    static void reset();
};
