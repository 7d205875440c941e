#pragma once

#include "social/SocialHost.h"

// The desktop build's social network, simulated from the test answers "socialtest.json": a log-in
// answers with "LoginSuccess", "LoginFailReason", "FacebookPlayerInfo", "FriendsInfo" and
// "UserIconData", after "LoginTimeDelay" seconds or at once when that is negative. The host asks
// for nothing else: profile, friends and pictures all come with the log-in's answer.
class SocialOnPC : public SocialHost {
public:
    void facebookLogin(bool allowLoginScreen, int timeout) override;
    // A simulated answer still pending is dropped.
    void facebookLogout() override;
    void requestPlayerInfo() override {}
    void requestFriendsInfo() override {}
    void requestFacebookIcon(const std::string&) override {}

private:
    static void answer();
};
