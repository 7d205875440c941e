#pragma once

#include <functional>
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
    void showGameOver() { ++gameOverShows; }
    std::string failReason;
    int gameOverShows = 0;

    // ---- Complete dialog ----
    void showComplete(int stars) { completeStars.push_back(stars); }
    std::vector<int> completeStars;

    int dialogResets = 0;
};
