#pragma once

#include <optional>
#include <string>
#include <vector>

// The level's target slots ("drop1" to "drop4"), in slot order. The level start
// fills them; the remaining counts fall as targets are collected.
class LevelTargets {
public:
    struct Slot {
        int id = 0;
        int count = 0;
        bool isDrop = false;  // type "drop": leaves through an exit hole
    };

    void clear() { slots_.clear(); }
    void addSlot(const Slot& slot) { slots_.push_back(slot); }
    const std::vector<Slot>& slots() const { return slots_; }

    const Slot* find(int id) const;
    Slot* find(int id);

    bool isDropItem(int id) const;
    // The slot exists and its remaining count has reached zero.
    bool isCollectOK(int id) const;
    std::vector<int> ids() const;

private:
    std::vector<Slot> slots_;
};
