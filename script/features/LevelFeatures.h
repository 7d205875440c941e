#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the level scene uses of the level's features (settings panel, boosters, mascot, end
// animations, level dialogs, last-chance offers, tutorial), the lives bar and the reports, in
// their smallest working form: state the scene and tests can read, and offers that answer
// through `offerAnswer` (declined unless set). The full features replace these bodies.
class LevelFeatures {
public:
    enum class Offer { BuyMoves, BuyGinger, BuyCancelBoom };

    // Settings panel.
    void collapseSetting() { ++settingCollapses; }
    int settingCollapses = 0;

    // Boosters.
    void initBooster(int level) { boosterLevel = level; }
    bool isHasBooster() const { return armedBooster.has_value(); }
    void putLightAnimation(int cell) { boosterMark = cell; }
    // Places the armed booster on a cell (-1: off the board, which disarms).
    void removeLightAnimation(int cell);
    void resetBooster() { armedBooster.reset(); boosterMark.reset(); }
    void dispatchBooster() { ++boosterDispatches; }
    std::optional<std::string> armedBooster;
    std::optional<int> boosterMark;
    std::vector<int> placedBoosters;
    int boosterLevel = 0;
    int boosterDispatches = 0;

    // Mascot.
    std::string cartoonAnimation = "cartoonNormal";

    // End animations: the callback runs 0.3 s after the animation.
    void playComplete(std::function<void()> then);
    void playFail(std::function<void()> then);

    // Dialogs.
    void failNoMoves() { failReason = "NoMoves"; }
    void failGingerClimbTop() { failReason = "GingerClimbTop"; }
    void failBoom() { failReason = "Boom"; }
    void failShuffle() { failReason = "Shuffle"; }
    bool isFailOfGinger() const { return failReason == "GingerClimbTop"; }
    void showGameOver() { ++gameOverShows; }
    void showComplete(int stars) { completeStars.push_back(stars); }
    void hideDialogs() { ++dialogResets; }
    std::string failReason;
    int gameOverShows = 0;
    std::vector<int> completeStars;
    int dialogResets = 0;

    // Last-chance offers: `onClose(bought)` runs on a later frame with the answer.
    void openOffer(Offer offer, std::function<void(bool bought)> onClose);
    std::function<bool(Offer)> offerAnswer;
    std::vector<Offer> offersOpened;
    int buyMovesCount = 1;

    // Tutorial: whether a tutorial step of this level runs.
    bool isHasChessUseBooster(int) const { return false; }

    // Lives bar of the map.
    void changeLife(int change);

    // Reports.
    void report(const std::string& event, const std::string& detail);
    std::vector<std::string> reports;

    // Social network: the player's id while logged in, and the best-score upload.
    std::function<std::optional<std::string>()> playerSocialId;
    void putUpdateScore() { ++scoreUploads; }
    int scoreUploads = 0;

    // A level that cannot be played: the message the player sees.
    void showMessage(const std::string& text);
    std::vector<std::string> messages;
};
