#pragma once

#include "FakePlayHost.h"

#include "engine/EventCenter.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "script/level/play/LevelPlay.h"

#include <gtest/gtest.h>

#include <memory>

// A play over a fake scene on the simulated clock, with its handlers registered on a fresh
// event centre. Scores: plain 10, special 30, drop target 50, mouse 40, ginger 60, lock 20,
// ice 15, grass 25, chocolate 35, movable block 45, colour bomb 70.
class PlayFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Builds a fresh play over the rows (a second call starts over).
    void build(const std::vector<std::string>& rows);
    static PlayTuning tuning();
    int cell(int row0, int col) const { return host->board.indexOf(row0, col); }
    Grid& grid(int row0, int col) { return *host->board.at(cell(row0, col)); }
    void run(double seconds) { platform::Director::instance().runFor(seconds); }
    void addTarget(int id, int count, bool isDrop = false);

    std::unique_ptr<FakePlayHost> host;
    std::unique_ptr<EventCenter> events;
    std::unique_ptr<LevelPlay> play;
    platform::Random random{7};
};
