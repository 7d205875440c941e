#pragma once

#include "platform/core/Scheduler.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Stand-in for the level's dialogs: the last-chance offers, the failed dialog with its reason and
// the complete dialog. Offers answer through `offerAnswer` (declined unless set), on a later frame.
class LevelDialogs {
public:
    enum class Offer { BuyMoves, BuyGinger, BuyCancelBoom };

    // Every start of play: every dialog closed, the extra-moves offer at its first price.
    void startLevel();

    // ---- Last-chance offers: `onClose(bought)` runs on a later frame with the answer ----
    void openOffer(Offer offer, std::function<void(bool bought)> onClose);
    std::function<bool(Offer)> offerAnswer;
    std::vector<Offer> offersOpened;
    int buyMovesCount = 1;

    // ---- Failed dialog ----
    void failNoMoves() { failReason = "NoMoves"; }
    void failGingerClimbTop() { failReason = "GingerClimbTop"; }
    void failBoom() { failReason = "Boom"; }
    void failShuffle() { failReason = "Shuffle"; }
    bool isFailOfGinger() const { return failReason == "GingerClimbTop"; }
    void showGameOver();
    std::string failReason;
    int gameOverShows = 0;

    // ---- Complete dialog ----
    // Shown before the level scene stores the win, so the highest opened level is still `level`.
    void showComplete(int level, int stars);
    std::vector<int> completeStars;

    // Once the map is built (MapHost), the complete dialog tells it of the win, and both dialogs
    // go back to the map after DIALOG_TIME, as their next and map buttons would.
    static constexpr double DIALOG_TIME = 2.0;

    int dialogResets = 0;

    LevelDialogs() = default;
    LevelDialogs(const LevelDialogs&) = delete;
    LevelDialogs& operator=(const LevelDialogs&) = delete;
    ~LevelDialogs();

private:
    void leaveLater(std::function<void()> leave);
    void cancelLeaving();

    std::optional<platform::TimerId> leaving_;
};
