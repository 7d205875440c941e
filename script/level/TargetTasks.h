#pragma once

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
    TargetTasks(Board& board, LevelSession& session, HeadUpDisplay& hud, const LevelTuning& tuning,
                const LevelRun& run);

    // Every start of play, after the display took the level's targets.
    void startLevel();

    // The wanted count of a target, as the board's slots hold it; 0 for no target.
    int targetCount(int id) const;
    // One unit of the target: the collect sound, both slots one lower, the label on arrival.
    // Nothing for a target the level lacks or has met.
    void countUnit(int id);
    // One unit without its flight (the view is already gone).
    void lowerTarget(int id);
    // A removed piece whose id is a target of the level, unless excluded or gingerbread; a
    // collected piece only from a cell without a special.
    void collectRemovedPiece(int cell, const Chess& view);
    // The board's ice slot has already dropped by one; the display's slot follows it.
    void flyIceToTarget();
    void raiseTarget(int id);
    void changeDropItemCount(int id, int change);
    void updateDropItemLabel(int id, bool countDown);

    // ---- Colour-bomb coins ----
    void addMatch5Count();
    int getMatch5CoinCount() const { return match5CoinCount_; }
    bool isNeedFlyJewelInGameScene() const;

private:
    void showArrival(int id);

    Board& board_;
    LevelSession& session_;
    HeadUpDisplay& hud_;
    const LevelTuning& tuning_;
    const LevelRun& run_;
    int match5CoinCount_ = 0;
    int transformLevel_ = 0;
};
