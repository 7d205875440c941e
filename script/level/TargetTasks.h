#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Node.h"

#include <functional>

class Board;
class Chess;
class HeadUpDisplay;
class LevelRun;
struct LevelSession;
struct LevelTuning;

// The level's target units: a removed piece, special or obstacle that the level wants counts
// one unit at once (the board's slot and the display's slot drop by one) and the display's
// label follows when the flying unit arrives. It also keeps the board's slots in step with the
// display's at every start, and counts the colour-bomb coins of the level.
class TargetTasks {
public:
    // `cheer` runs each time a unit takes off (the mascot's cheer).
    TargetTasks(Board& board, LevelSession& session, HeadUpDisplay& hud, const LevelTuning& tuning,
                const LevelRun& run, std::function<void()> cheer);

    // Every start of play, after the display took the level's targets.
    void startLevel();

    // The wanted count of a target, as the board's slots hold it; 0 for no target.
    int targetCount(int id) const;
    // One unit of the target: the collect sound, both slots one lower, a copy flying from the
    // point of the screen to the slot, whose label counts it on arrival. Nothing for a target
    // the level lacks or has met.
    void countUnit(int id, platform::Vec2 world);
    // Where a view stands on the screen, the start of its unit's flight.
    static platform::Vec2 placeOnScreen(const platform::Node& view);
    // One unit without its flight (the view is already gone).
    void lowerTarget(int id);
    // A removed piece whose id is a target of the level, unless excluded or gingerbread; a
    // collected piece only from a cell without a special.
    void collectRemovedPiece(int cell, const Chess& view);
    // The board's ice slot has already dropped by one; the display's slot follows it.
    void flyIceToTarget(platform::Vec2 world);
    void raiseTarget(int id);
    void changeDropItemCount(int id, int change);
    void updateDropItemLabel(int id, bool countDown);

    // ---- Colour-bomb coins ----
    void addMatch5Count();
    int getMatch5CoinCount() const { return match5CoinCount_; }
    bool isNeedFlyJewelInGameScene() const;

private:
    void showArrival(int id, platform::Vec2 world);

    Board& board_;
    LevelSession& session_;
    HeadUpDisplay& hud_;
    const LevelTuning& tuning_;
    const LevelRun& run_;
    std::function<void()> cheer_;
    int match5CoinCount_ = 0;
    int transformLevel_ = 0;
};
