#pragma once

#include <string>
#include <vector>

// The pre-level boosters a dialog has selected: the level start dialog's row and the level
// failed dialog's row of booster buttons each answer it.
class PreLevelChoice {
public:
    virtual ~PreLevelChoice() = default;

    // The selected boosters, in the row's order.
    virtual std::vector<std::string> selectedBoosters() const = 0;
    // The booster took effect: its button's count and the stored owned count go down by one.
    virtual void used(const std::string& name) = 0;
    // Every button of the row unselected.
    virtual void clearSelection() = 0;
};
