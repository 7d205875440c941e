#pragma once

#include "platform/render/Texture.h"
#include "social/SocialAndroid.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the game does with the social network's answers: the callbacks the title and the rank
// strip register, the picture cache every framed picture reads, and the friends' highest levels
// the map shows. Every callback does nothing while the player is not logged in.
class SocialHelper {
public:
    // A name longer than this many bytes is shortened to SHORT_NAME_BYTES and "...".
    static constexpr std::size_t MAX_NAME_BYTES = 12;
    static constexpr std::size_t SHORT_NAME_BYTES = 9;

    // Registers the profile, friends and picture callbacks below and the caller's log-in callbacks:
    // what the title's connect button and the rank strip's log-in button both do before a log-in.
    static void registerLoginCallbacks(std::function<void()> loginSuccess,
                                       std::function<void(const SocialAndroid::Reason&)> loginFail);

    // Uploads the pending best scores; a shown rank strip sorts again.
    static void GetPlayerInfoSuccess(const nlohmann::json& info);
    static void GetPlayerInfoFailed(const SocialAndroid::Reason&) {}
    // Uploads the friends list with the player's id.
    static void GetFriendsSuccessCallback(const nlohmann::json& friends);
    static void GetFriendsFailCallback(const SocialAndroid::Reason&) {}
    // Asks the friends' highest levels; a shown rank strip asks for its ranking again.
    static void PutFriendsSuccessCallback();
    static void PutFriendsFailCallback() {}
    // Caches the picture; the map and a shown rank strip show it.
    static void FacebookGetIconSuccessCallback(const std::string& sid, const platform::TexturePtr& texture);

    // Asks the friends' highest levels while logged in and online with a social id.
    static void updatePlayerMaxLevel();
    static void GetPlayerMaxLevelSuccessCallBack(const nlohmann::json& list);
    static void GetPlayerMaxLevelFailedCallBack(int) {}

    // The friends whose highest level is this one, in the answer's order; none before an answer.
    static std::vector<nlohmann::json> GetFriendsByLevel(int level);
    static const nlohmann::json& friendsMaxLevelInfo();
    // At log-out; the map shows no friends then.
    static void clearFriendsMaxLevelInfo();

    static void SetSocialIconTexture(const std::string& sid, const platform::TexturePtr& texture);
    static platform::TexturePtr GetSocialIconTexture(const std::string& sid);

    // Hides the connecting indicator, closes the connection-failed dialog and removes the shield.
    static void resetScoialNode();

    // Save key of a level's best-score upload flag for one social id.
    static std::string makeUpdateScoreSting(int level, const std::string& sid);
    // The pieces between the separator's occurrences, empty pieces included.
    static std::vector<std::string> splitstring(const std::string& str, const std::string& split_char);
    // A name beyond MAX_NAME_BYTES becomes its first SHORT_NAME_BYTES, cut back to a whole UTF-8
    // character, followed by "...".
    static std::optional<std::string> resetNameString(const std::optional<std::string>& name);

    // What the social layer tells the world map, which installs it when it is built.
    struct MapHooks {
        std::function<void()> updateFriendsMaxLevelInfo;  // every level button shows its friends again
        std::function<void()> hightLightButton;            // the current level's button is marked again
    };
    static void setMapHooks(MapHooks hooks);

    // For tests: forgets the pictures, the friends' levels and the map.
    static void reset();
};
