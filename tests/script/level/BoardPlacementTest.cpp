/*
 * Checks where a level's board is placed on the screen: each case feeds setChessboardToCenter one
 * input and compares the returned position.
 */
#include "script/level/BoardPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    int top;
    bool dropHole;
    double y;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CentresTheUsedCellsBetweenHeadAndBoosters)
{
    BoardPlacement::Input input{1080, 100, 100, 9, 7, 8, GetParam().top, 9, GetParam().dropHole, 1600, 200};
    const BoardPlacement::Position at = BoardPlacement::setChessboardToCenter(input);
    // The cases differ just in top and dropHole, so x is 190 in all three, while y is 500, then
    // 530 with the drop hole, and 600 with top at 2.
    EXPECT_DOUBLE_EQ(at.x, 190);
    EXPECT_DOUBLE_EQ(at.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement,
                         ::testing::Values(PlacementCase{"plain", 1, false, 200 + 300 + 100 - 100},
                                           PlacementCase{"exitHoleInTheLastRowSitsHigher", 1, true, 230 + 300},
                                           PlacementCase{"lowerFirstRowSitsHigher", 2, false, 200 + 300 + 200 - 100}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
