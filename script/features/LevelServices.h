#pragma once

#include "social/Social.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the level uses of the world outside it, in the smallest working form: the lives bar of
// the map, the reports, the social network's player id and best-score upload, the tutorial's
// question, and the message box of a level that cannot be played.
class LevelServices {
public:
    // Lives bar of the map.
    void changeLife(int change);

    // Reports.
    void report(const std::string& event, const std::string& detail);
    std::vector<std::string> reports;

    // Social network: the player's id while logged in, and the best-score upload.
    std::function<std::optional<std::string>()> playerSocialId = [] { return Social::getPlayerFacebookId(); };
    void putUpdateScore();
    int scoreUploads = 0;

    // Tutorial: whether a tutorial step of this level places a booster.
    bool isHasChessUseBooster(int) const { return false; }

    // A level that cannot be played: the message the player sees.
    void showMessage(const std::string& text);
    std::vector<std::string> messages;
};
