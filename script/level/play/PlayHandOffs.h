#pragma once

#include <functional>
#include <string>

// What the board's play hands to the level: the shuffle notice, the end of the level, the
// last-chance offers and the reports.
class PlayHandOffs {
public:
    virtual ~PlayHandOffs() = default;

    virtual void playShuffleNotice(std::function<void()> onEnd) = 0;
    virtual void failShuffle() = 0;
    virtual void playFailAnimation(std::function<void()> onEnd) = 0;
    virtual void gameOver() = 0;
    // Each answers whether the offer opened now (false when it was already open).
    virtual bool showBuyMoves() = 0;
    virtual bool showBuyGinger(const std::string& animationName) = 0;
    virtual bool showBuyCancelBoom() = 0;
    virtual void reportEvent(const std::string& name) = 0;
};
