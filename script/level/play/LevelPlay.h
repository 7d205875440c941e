#pragma once

#include "script/board/BoardEvents.h"
#include "script/level/play/BonusPhase.h"
#include "script/level/play/CellRemoval.h"
#include "script/level/play/FallRefill.h"
#include "script/level/play/HintShuffle.h"
#include "script/level/play/LevelPlayHost.h"
#include "script/level/play/ObstacleSteps.h"
#include "script/level/play/PieceRemoval.h"
#include "script/level/play/PlayTuning.h"
#include "script/level/play/SpecialEffects.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

    // Board events (BoardEvents.h); a post clears the name's pending posts first, a keeping post
    // leaves them; cancelling and counting go by name.
    template <class Event>
    void post(double delay, Event event)
    {
        BoardEvents::post(events_, delay, std::move(event));
    }
    template <class Event>
    void postKeeping(double delay, Event event)
    {
        BoardEvents::postKeeping(events_, delay, std::move(event));
    }
    void cancel(std::string_view name);
    bool isPending(std::string_view name) const;
    // Wraps a continuation so that it does nothing once the board's run has ended.
    std::function<void()> forThisLevel(std::function<void()> work);

private:
    template <class Event>
    void listen(std::function<void(const Event&)> handle)
    {
        registered_.emplace_back(Event::name);
        BoardEvents::listen<Event>(events_, this, "LevelPlay", std::move(handle));
    }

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
