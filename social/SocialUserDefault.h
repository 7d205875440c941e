#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

// The social data "SocialData.json" in the writable directory: whether the player is logged in,
// the player's profile and friends list as the host delivered them, and every user's picture.
// The file is always enciphered, also on the desktop; every change is written at once.
// Texts from the host are bounded here: a profile that is not a JSON object of bounded size, a
// friends list that is not a bounded array, and picture text beyond its cap are never stored.
class SocialUserDefault {
public:
    static constexpr const char* FILE_NAME = "SocialData.json";
    static constexpr const char* LOGIN_KEY = "facebookislogin";
    static constexpr const char* PROFILE_KEY = "playerfacebookinfo";
    static constexpr const char* FRIENDS_KEY = "facebookfriendsinfo";
    static constexpr const char* ICON_KEY = "playerfacebookicon";

    static constexpr std::size_t MAX_PROFILE_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_FRIENDS_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_FRIENDS = 1000;
    static constexpr std::size_t MAX_ICON_BYTES = 512 * 1024;
    static constexpr std::size_t MAX_SID_BYTES = 128;

    static nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
    static void setKeyValue(const std::string& key, const std::optional<nlohmann::json>& value);
    static void flush();

    static bool isFacebookLogin();
    static void setFacebookLogin(bool islogin);

    // The decoded profile, decoded once per stored text; nothing when absent or not an object.
    static std::optional<nlohmann::json> getFacebookInfo();
    // The profile's "sid"; nothing without a profile or without a usable id.
    static std::optional<std::string> getFacebookId();
    // Stores the profile text (none removes it). False, storing nothing, for a text that is not a
    // bounded JSON object.
    static bool setFacebookInfo(const std::optional<std::string>& info);

    // The decoded friends list; an empty array when absent.
    static nlohmann::json getFacebookFriendsInfo();
    // False, storing nothing, for a text that is not a bounded JSON array.
    static bool setFacebookFriendsInfo(const std::string& friendsinfo);

    // False, storing nothing, for an id or a picture text beyond its cap.
    static bool saveUserIcon(const std::string& userid, const std::string& picturedata);
    static std::optional<std::string> getUserIcon(const std::string& userid);

    // A social id as the game uses it: a non-empty text within MAX_SID_BYTES; nothing otherwise.
    static std::optional<std::string> readSid(const nlohmann::json& record);

    // For tests and restarts: forgets the loaded file and the caches; the next access reads the file.
    static void reset();
};
