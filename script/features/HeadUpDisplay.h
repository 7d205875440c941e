#pragma once

#include "script/features/DropItem.h"
#include "script/features/GameFlyJewelBar.h"
#include "script/features/ScoreBar.h"
#include "script/features/TargetDialog.h"

#include "engine/ui/StrokeTTFFont.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class LevelScreen;
class LevelTarget;

// The level's head-up display: the score gauge, the four target slots, the labels of the score,
// the moves left and the level, the jewel-coin counter and the targets panel of the start. It
// shows what the level scene tells it; the counts it keeps are the slots' own.
class HeadUpDisplay {
public:
    static constexpr int kSlotCount = 4;

    // Once, when the level scene is built: adopts the layout's objects.
    void build(LevelScreen& screen);
    // Every start of play: the level's target slots (the first `slotCount` of the layout's
    // containers), an empty gauge, fresh labels, the jewel counter hidden, the targets panel filled.
    void startLevel(int level, const LevelTarget& target, int slotCount, int moves);

    // ---- Target slots, by target id ----
    DropItem* slot(int id);
    const std::map<int, DropItem*>& slots() const { return slots_; }
    const DropItem& container(int index) const { return *containers_.at(static_cast<std::size_t>(index)); }
    // The slot's label with its pulse; countDown lowers the shown total as a flying unit arrives.
    void updateDropItemLabel(int id, bool countDown);
    // The slot shows one more to collect.
    void raiseTarget(int id);
    // A copy of the target's picture flies over flyTime from a point of the screen to its slot's
    // counter on the board layer's top; onArrive runs when it lands (at once for no slot).
    void flyToSlot(int id, platform::Vec2 world, double flyTime, std::function<void()> onArrive);

    // ---- Gauge and labels ----
    void updateScore(int points);
    const ScoreBar& scoreBar() const { return *scoreBar_; }
    void setMoves(int moves, bool animate);
    // A jewel coin flies from a cell's centre of the board layer to the counter.
    void jewelFly(double boardX, double boardY);
    const GameFlyJewelBar& jewelBar() const { return *jewelBar_; }
    TargetDialog& targetDialog() { return *targetDialog_; }
    // Text shown by a label of the display; empty for a name it does not show.
    std::string labelText(const std::string& name) const;

private:
    void showTargets(const LevelTarget& target, int slotCount);

    LevelScreen* screen_ = nullptr;
    std::unique_ptr<ScoreBar> scoreBar_;
    std::unique_ptr<TargetDialog> targetDialog_;
    std::unique_ptr<GameFlyJewelBar> jewelBar_;
    std::array<double, 3> starScore_{};
    std::array<std::unique_ptr<DropItem>, kSlotCount> containers_;
    std::map<int, DropItem*> slots_;
    std::map<std::string, StrokeTTFFontPtr> labels_;
};
