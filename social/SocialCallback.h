#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The functions the host calls with the social network's answers, in the order it gives them.
// Profile and friends answers count only while the player is logged in; each is stored in the
// social data and handed to the registered callback. Picture answers are each handled on a timer of
// their own, after the host's call has returned, so a burst of them is spread over frames.
class SocialCallback {
public:
    static void FacebookLoginSuccess();
    static void FacebookLoginError(const nlohmann::json& reason);
    // info: the JSON text of the player's profile.
    static void GetPlayerInfoComplete(const std::string& info);
    static void GetPlayerInfoError(const nlohmann::json& reason);
    // friendsinfo: the JSON text of the friends array.
    static void GetFacebookAppFriendsInfoComplete(const std::string& friendsinfo);
    static void GetFacebookAppFriendsInfoError(const nlohmann::json& reason);
    // iconinfo: the JSON text of {"sid": id, "facebookicon": Base64 image data}.
    static void GetFacebookIconComplete(const std::string& iconinfo);

    // For tests: forgets the pictures made so far.
    static void reset();

private:
    static void createFacebookIcon(const std::string& iconinfo);
};
