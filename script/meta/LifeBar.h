#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>

// The player's lives: the one owner of the count ("lifecount") and of its refill clock, and the
// lives part of the map's top panel, the layout object "LifeBar". One life comes back every
// UPDATE_TOTAL_TIME seconds counted from the stored start of the running period ("borntime", -1
// while the lives are full), so time while the game is closed counts too. Every change of lives
// goes through changeLife.
class LifeBar {
public:
    static constexpr int MAX_LIFE_COUNT = 5;
    static constexpr int UPDATE_TOTAL_TIME = 1800;
    static constexpr const char* LAYOUT_NAME = "LifeBar";

    // Builds the bar and its buy-lives dialog; later calls return the same bar.
    static LifeBar& create();
    // Null before create.
    static LifeBar* instance();

    // Adds (or takes) lives, kept within 0 and MAX_LIFE_COUNT. A real change is written to the save
    // file at once; a change of 0 only refreshes the labels.
    void changeLife(int change);
    int getLifeCount() const;
    bool isFullState() const;

    // Starts the one-second clock unless it runs; a clock just started ticks once at once.
    void updateLifeTimer();
    // One tick: credits the lives of every whole period since "borntime" and shows the time to the
    // next life, or "FULL".
    void updateLifeStatusLabel();
    // Lives full: no period runs, the countdown panel hides, the clock stops.
    void resetMaxLife();
    // The countdown panel shows exactly while lives are below the maximum.
    void resetLifeTimePad();
    void resetLifeCountLabel();
    // The life button: the buy-lives dialog on the map.
    void buyLifeButtonCallback();

    bool isClockRunning() const { return lifetimer_.has_value(); }
    const StrokeTTFFontPtr& statusLabel() const { return statuslabel_; }
    const StrokeTTFFontPtr& lifeLabel() const { return lifelabel_; }
    const platform::NodePtr& lifeTimeBar() const { return lifeTimeBar_; }

    // Whole seconds of the system clock since the epoch; tests put a clock of their own, none
    // restores the system clock.
    using WallClock = std::function<long long()>;
    static void setClock(WallClock clock);
    static long long now();

    // For tests: stops the clock and forgets the bar and its dialog.
    static void resetInstance();

    ~LifeBar();

private:
    LifeBar() = default;

    platform::NodePtr node_;
    StrokeTTFFontPtr lifelabel_;
    StrokeTTFFontPtr statuslabel_;
    platform::NodePtr lifeTimeBar_;
    ButtonPtr buyLifeButton_;
    int lifeNumber_ = 0;  // the count last written to the count label
    std::optional<platform::TimerId> lifetimer_;
};
