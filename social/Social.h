#pragma once

#include "social/SocialAndroid.h"
#include "social/SocialRequests.h"

#include <functional>
#include <optional>
#include <string>

// What the rest of the game calls of the social network: log-in and log-out, the stored state,
// the registration of the answers' callbacks and the back-end requests.
class Social {
public:
    static bool isNetworkConnect();

    // Starts a log-in: with the log-in screen, or with ensureSession only reopening a stored one.
    // A log-in with the screen while logged in already is a programming error (ScriptError).
    static void facebookLogin(int timeout, bool ensureSession = false);
    // Reopens the stored log-in without the log-in screen; nothing while logged out.
    static void ensureOpenFacebookSession(int timeout);
    // Logs out and then calls successcb at once; logging out while logged out is a programming
    // error (ScriptError "Need FacebookLogin"). Friends and pictures stay in the social data.
    static void facebookLogout(const std::function<void()>& successcb);

    static bool isFacebookLogin();
    static std::optional<std::string> getPlayerFacebookId();

    static void registerFacebookLoginCallback(std::function<void()> successcb,
                                              std::function<void(const SocialAndroid::Reason&)> failcb);
    static void registerFacebookGetPlayerInfo(std::function<void(const nlohmann::json&)> successcb,
                                              std::function<void(const SocialAndroid::Reason&)> failcb);
    static void registerFacebookGetFriends(std::function<void(const nlohmann::json&)> successcb,
                                           std::function<void(const SocialAndroid::Reason&)> failcb);
    static void registerFacebookGetIconCallback(
        std::function<void(const std::string&, const platform::TexturePtr&)> callback);

    // The back end. All but the friends upload need the stored log-in (else ScriptError).
    static void socialPutFriends(const std::string& sid, const nlohmann::json& friends,
                                 SocialRequests::TextAnswer successcb, SocialRequests::Fail failcb);
    static void socialGetPlayerMaxLevel(const std::string& sid, SocialRequests::JsonAnswer successcb,
                                        SocialRequests::Fail failcb);
    static void socialGetRank(const std::string& sid, int level, SocialRequests::JsonAnswer successcb,
                              SocialRequests::Fail failcb);
    static void socialPutLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos,
                                    SocialRequests::TextAnswer successcb, SocialRequests::Fail failcb);
};
