#pragma once

#include <functional>
#include <memory>
#include <string>

// What the title needs of the social layer, which sits above the meta game: the stored log-in,
// log-in and log-out, and what a log-out must clear. The social layer installs its own; until then
// the stand-in answers as a build without a social network: never logged in, and every log-in fails
// as the desktop host's does when its test answers give no reason.
class TitleSocial {
public:
    // The time-out passed with every social log-in.
    static constexpr int TIME_FOR_LOGIN = 1;

    using LoginSuccess = std::function<void()>;
    using LoginFailure = std::function<void(const std::string& reason)>;

    virtual ~TitleSocial() = default;

    // The installed social layer, else the stand-in.
    static TitleSocial& instance();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<TitleSocial> social);

    virtual bool isNetworkConnect() = 0;
    // The stored log-in flag.
    virtual bool isFacebookLogin() = 0;
    // Registers the player, friends and picture handlers and the log-in result callbacks.
    virtual void registerLoginCallbacks(LoginSuccess success, LoginFailure failure) = 0;
    // With the log-in screen, or (ensureSession) reopening a stored log-in without it.
    virtual void facebookLogin(int timeout, bool ensureSession) = 0;
    // Logs out and calls success at once.
    virtual void facebookLogout(std::function<void()> success) = 0;
    virtual std::string playerSocialId() = 0;
    // After a log-out: the player's best-score upload marks start afresh, and the friends' highest
    // levels and rank lists are emptied (the map redraws its friends).
    virtual void resetUpdateState(const std::string& socialId) = 0;
    virtual void clearFriends() = 0;
    // The rank strip's own first-log-in mark goes once the first-log-in gift was paid.
    virtual void hideRankFirstLoginMark() = 0;
};
