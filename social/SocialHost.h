#pragma once

#include <string>

// The host side of the social network: the bridge methods whose answers come back through the
// host callbacks (SocialCallback). None gives a result.
class SocialHost {
public:
    virtual ~SocialHost() = default;

    // Answered by FacebookLoginSuccess or FacebookLoginError.
    virtual void facebookLogin(bool allowLoginScreen, int timeout) = 0;
    virtual void facebookLogout() = 0;
    // Answered by GetPlayerInfoComplete or GetPlayerInfoError.
    virtual void requestPlayerInfo() = 0;
    // Answered by GetFacebookAppFriendsInfoComplete or GetFacebookAppFriendsInfoError.
    virtual void requestFriendsInfo() = 0;
    // Answered by GetFacebookIconComplete.
    virtual void requestFacebookIcon(const std::string& sid) = 0;
};
