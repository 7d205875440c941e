#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the level uses of the world outside it, in the smallest working form: the lives bar of
// the map, the reports, the social network's player id and best-score upload, the tutorial's
// question, and the message box of a level that cannot be played.
class LevelServices {
public:
    // Lives bar of the map (MapHub).
    void changeLife(int change);

    // Reports.
    void report(const std::string& event, const std::string& detail);
    std::vector<std::string> reports;

    // Social network: the player's id while logged in, and the best-score upload. The social layer,
    // which sits above the level, installs both; until then there is no id and nothing to upload.
    struct Social {
        std::function<std::optional<std::string>()> playerSocialId;
        std::function<void()> putUpdateScore;
    };
    static void installSocial(Social social);
    std::function<std::optional<std::string>()> playerSocialId = [] { return installedPlayerSocialId(); };
    void putUpdateScore();
    int scoreUploads = 0;

    // Tutorial: whether a tutorial step of this level places a booster.
    bool isHasChessUseBooster(int level) const;

    // A level that cannot be played: the message the player sees.
    void showMessage(const std::string& text);
    std::vector<std::string> messages;

private:
    static std::optional<std::string> installedPlayerSocialId();
};
