#pragma once

#include "script/features/DropItem.h"
#include "script/features/ScoreBar.h"

#include <array>
#include <map>
#include <string>

class LevelScreen;
class LevelTarget;

// The level's head-up display: the score gauge, the four target slots and the labels of the
// score, the moves left, the level and the jewel coins. It shows what the level scene tells it;
// the counts it keeps are the slots' own.
class HeadUpDisplay {
public:
    static constexpr int kSlotCount = 4;

    // Once, when the level scene is built.
    void build(LevelScreen& screen);
    // Every start of play: the level's target slots (the first `slotCount` of the layout's
    // containers), an empty gauge and fresh labels.
    void startLevel(int level, const LevelTarget& target, int slotCount, int moves);

    // ---- Target slots, by target id ----
    DropItem* slot(int id);
    const std::map<int, DropItem*>& slots() const { return slots_; }
    const DropItem& container(int index) const { return containers_.at(static_cast<std::size_t>(index)); }
    // The slot's label with its pulse; countDown lowers the shown total as a flying unit arrives.
    void updateDropItemLabel(int id, bool countDown);
    // The slot shows one more to collect.
    void raiseTarget(int id);

    // ---- Gauge and labels ----
    void updateScore(int points);
    const ScoreBar& scoreBar() const { return scoreBar_; }
    void setMoves(int moves, bool animate);
    void setJewelCoins(int count);
    // Text shown by a label of the display; empty for a name it does not show.
    std::string labelText(const std::string& name) const;

private:
    void showTargets(const LevelTarget& target, int slotCount);

    LevelScreen* screen_ = nullptr;
    ScoreBar scoreBar_;
    std::array<double, 3> starScore_{};
    std::array<DropItem, kSlotCount> containers_;
    std::map<int, DropItem*> slots_;
    std::map<std::string, std::string> labels_;
};
