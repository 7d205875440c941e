#pragma once

#include "script/level/play/PlayState.h"

#include <functional>
#include <string>
#include <vector>

// What the board's play asks of the board's effects: the big cell effects, particles, rays,
// score numbers and bonus stars.
class PlayEffectHost {
public:
    using Cells = std::vector<int>;

    virtual ~PlayEffectHost() = default;

    virtual void playMatchLEffect(int cell) = 0;
    virtual void showLxLRemove(int cell) = 0;
    virtual void playMatchLxLEffect(int cell) = 0;
    virtual void playMouseEffect(int cell) = 0;
    // One colour-bomb effect per cell; onEnd once the last listed cell's effect ends.
    // An empty list plays nothing and never calls onEnd.
    virtual void playColorClearEffects(const Cells& cells, std::function<void()> onEnd) = 0;
    virtual void addColorLine(int cell, const std::string& frame, int direction) = 0;
    virtual void flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                              std::function<void()> onLand) = 0;
    virtual void popScore(int score, double x, double y, PlayState::PopColor color) = 0;
};
