#pragma once

#include "script/level/play/BonusPhase.h"
#include "script/level/play/CellRemoval.h"
#include "script/level/play/FallRefill.h"
#include "script/level/play/HintShuffle.h"
#include "script/level/play/LevelPlayHost.h"
#include "script/level/play/ObstacleSteps.h"
#include "script/level/play/PieceRemoval.h"
#include "script/level/play/PlayTuning.h"
#include "script/level/play/SpecialEffects.h"

#include <any>
#include <functional>
#include <string_view>

class EventCenter;
namespace platform { class Random; class Scheduler; }

// The board's play of the level scene: removal, scoring, fall and refill, obstacle steps,
// specials and pair effects, hint and shuffle, moves and bonus phase. The level scene holds
// one and passes the parts that show what it decides (LevelPlayHost).
class LevelPlay {
public:
    LevelPlay(LevelPlayHost host, PlayTuning tuning, EventCenter& events, platform::Scheduler& scheduler,
              platform::Random& random);
    ~LevelPlay();
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // Registers the handlers of the board events this play answers (once, when the scene is built).
    void registerHandlers();
    // Every level start, after the level load: forgets the fall and every delayed step of the last level.
    void startLevel();
    // Leaving the level: the fall, the hint and the shuffle stop (the board's run ends with the board).
    void stop();

    PieceRemoval& removal() { return removal_; }
    CellRemoval& cells() { return cells_; }
    FallRefill& fall() { return fall_; }
    ObstacleSteps& obstacles() { return obstacles_; }
    SpecialEffects& specials() { return specials_; }
    HintShuffle& hint() { return hint_; }
    BonusPhase& bonus() { return bonus_; }

    const LevelPlayHost& host() const { return host_; }
    PlayState& state() { return host_.board.playState(); }
    Board& board() { return host_.board.leveldata(); }
    const PlayTuning& tuning() const { return tuning_; }
    platform::Random& random() { return random_; }

    // Board events; the board travels as a Board*.
    void post(std::string_view name, double delay, std::vector<std::any> args);
    void postWithoutClear(std::string_view name, double delay, std::vector<std::any> args);
    void cancel(std::string_view name);
    bool isPending(std::string_view name) const;
    // Wraps a continuation so that it does nothing once the board's run has ended.
    std::function<void()> forThisLevel(std::function<void()> work);

private:
    void listen(std::string_view name, std::function<void(const std::vector<std::any>&)> handler);

    LevelPlayHost host_;
    PlayTuning tuning_;
    EventCenter& events_;
    platform::Random& random_;
    PieceRemoval removal_;
    CellRemoval cells_;
    FallRefill fall_;
    ObstacleSteps obstacles_;
    SpecialEffects specials_;
    HintShuffle hint_;
    BonusPhase bonus_;
    std::vector<std::string> registered_;
};
