#pragma once

#include "platform/core/Node.h"

#include <memory>

// The lives bar of the map's top panel, in its smallest working form: the stored life count
// and its label, with the buy-lives dialog beside it. The refill clock and its countdown are not
// here yet; every Part changes lives through changeLife.
class LifeBar {
public:
    static constexpr int MAX_LIFE_COUNT = 5;

    static std::unique_ptr<LifeBar> create();

    int getLifeCount() const;
    // Adds the change, kept between 0 and MAX_LIFE_COUNT, and writes the save file at once.
    void changeLife(int change);
    // The refill clock's pad and timer (nothing to refresh without the refill clock).
    void resetLifeTimePad() {}
    void updateLifeTimer() {}
    // The count label "MapLifeCountLabel" and the status label "MapLifeStatusLabel".
    void resetLifeCountLabel();

private:
    platform::NodePtr countLabel_;
    platform::NodePtr statusLabel_;
};
