/*
 * Callbacks wrapped by the guard of a board's run are called after something has happened to that
 * board or to its copy. Each board has a run of its own, a copied one too, so ending one run must
 * not silence the callbacks of the other.
 */
#include "script/board/Board.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Which of two boards' callbacks still run after something happens to the boards.
struct RunCase {
    const char* name;
    std::function<void(std::unique_ptr<Board>& original, Board& copy)> happen;
    bool originalRuns;
    bool copyRuns;
};

class LevelRunCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(LevelRunCases, ACallbackRunsOnlyWhileItsBoardsRunLasts)
{
    // Held by pointer so that a case can destroy the board before its callback is called.
    auto original = std::make_unique<Board>(3, 3);
    Board copy = *original;
    bool originalRan = false;
    bool copyRan = false;
    const std::function<void()> fromOriginal = original->run().guard([&] { originalRan = true; });
    const std::function<void()> fromCopy = copy.run().guard([&] { copyRan = true; });

    // After originalGoesAway the pointer is null, so fromOriginal has to find out that the run is
    // over without touching the board.
    GetParam().happen(original, copy);
    fromOriginal();
    fromCopy();

    EXPECT_EQ(originalRan, GetParam().originalRuns);
    EXPECT_EQ(copyRan, GetParam().copyRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRunCases,
    ::testing::Values(RunCase{"nothing", [](auto&, Board&) {}, true, true},
                      RunCase{"originalLoadsALevel", [](auto& original, Board&) { original->resetForLevel(); }, false, true},
                      RunCase{"copyLoadsALevel", [](auto&, Board& copy) { copy.resetForLevel(); }, true, false},
                      RunCase{"originalGoesAway", [](auto& original, Board&) { original.reset(); }, false, true},
                      RunCase{"copyIsOverwritten", [](auto& original, Board& copy) { copy = *original; }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
