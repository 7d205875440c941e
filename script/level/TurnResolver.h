#pragma once

#include "script/features/LevelDialogs.h"
#include "script/level/EndOfLevelPace.h"

#include "platform/core/Node.h"

#include <functional>
#include <string>
#include <utility>

class Board;
class LevelDisplay;
class LevelFeatures;
class LevelPlay;
class LevelRun;
class ObstacleTiming;
class PieceViews;
class TargetTasks;
struct LevelSession;
struct LevelTuning;

// The turn resolver: once the board settles it praises the move, lets the drop targets leave,
// runs at most one obstacle step, counts the bombs down and decides the level's fate (play on,
// the bonus phase, an offer, the end); and the ends themselves: the offers' answers, the bomb's
// explosion, the loss and the win.
class TurnResolver {
public:
    struct Screen {
        platform::Node& praisePicture;  // "MatchCompleteScoreSprite"
        platform::Node& shuffleNotice;  // "shufflePicture"
    };

    TurnResolver(Screen screen, Board& board, LevelSession& session, LevelPlay& play, LevelFeatures& features,
                 PieceViews& pieces, TargetTasks& tasks, ObstacleTiming& timing, LevelDisplay& display,
                 const LevelTuning& tuning, const LevelRun& run);

    // The entry once no match group is left; the completion step runs after the praise.
    void matchComplete();
    // One resolver pass: exits, at most one obstacle step, then the level's fate.
    void doMatchComplete();
    bool isComplete() const;
    // The frame of the praise picture last shown.
    const std::string& praiseFrame() const { return praiseFrame_; }
    // The pace of the board playing the end of a won level by itself.
    EndOfLevelPace& endPace() { return endPace_; }

    // ---- Bombs ----
    // Counts every bomb down once per move; answers whether one reached 0 and the last such cell.
    std::pair<bool, int> reduceBoom();
    void resetBoomToMax();
    void findCanExplosionBoom();
    // The explosion's end: the fail animation, then the game over.
    void boomExploded();

    // ---- Ends ----
    void gameOver();
    void gameComplete();
    void playShuffleNotice(std::function<void()> onEnd);
    void failShuffle();
    void playFailAnimation(std::function<void()> onEnd);
    bool showBuyMoves();
    bool showBuyGinger(const std::string& animationName);
    bool showBuyCancelBoom();
    void reportEvent(const std::string& name);

private:
    bool checkDropItem();
    void boomExplosion(int index);
    void playPraise(const std::string& frame, const std::string& sequence, bool complete);

    Screen screen_;
    Board& board_;
    LevelSession& session_;
    LevelPlay& play_;
    LevelFeatures& features_;
    PieceViews& pieces_;
    TargetTasks& tasks_;
    ObstacleTiming& timing_;
    LevelDisplay& display_;
    const LevelTuning& tuning_;
    const LevelRun& run_;
    std::string praiseFrame_;
    EndOfLevelPace endPace_;
};
