#include "MapSceneFixture.h"

#include <algorithm>

namespace {

class MapWindowTest : public MapSceneTest {};

// Where a holder reaches, in screen heights from the screen's bottom, against the band from
// 0.8 screens below to 0.8 above the screen: both ends belong to it.
TEST_F(MapWindowTest, WindowBandReachesFromBelowToAboveTheScreen)
{
    const double h = Map::screenHeight();
    const struct {
        double bottom, height, offsetY;
        bool inside;
    } cases[] = {
        {-0.8 * h, 10, 0, true},            // bottom on the lower end
        {-0.8 * h - 10, 10, 0, true},       // top on the lower end
        {-0.8 * h - 10.5, 10, 0, false},    // wholly below
        {1.8 * h, 10, 0, true},             // bottom on the upper end
        {1.8 * h + 0.5, 10, 0, false},      // wholly above
        {-2 * h, 5 * h, 0, false},          // reaches across the band with neither end inside
        {3 * h, 10, 2 * h, true},           // measured from the map's y at the screen's bottom
        {3 * h, 10, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map::isInWindow(c.bottom, c.height, c.offsetY), c.inside) << c.bottom << " + " << c.height;
}

// Scrolling the whole map up and down again: only holders in the band hold a node, every node
// off the map is back in its pool, and the second trip makes no new node.
TEST_F(MapWindowTest, ScrollingFarAndBackReusesTheWindowNodes)
{
    openLevels(60, 3);
    enterMap();
    const auto made = [this] {
        return std::make_pair(map().animationPool->cursor() + map().animationPool->usedpool().size(),
                              map().cloudPool->cursor() + map().cloudPool->usedpool().size());
    };
    const auto checkWindow = [this](double y) {
        for (const DecorationHolder& holder : map().animationContainer) {
            EXPECT_EQ(holder.animation != nullptr, Map::isInWindow(holder.oriY, holder.h, y)) << "decoration at " << y;
            if (holder.animation) {
                EXPECT_EQ(holder.animation->getParent(), &map());
            }
        }
        for (const CloudHolder& holder : map().cloudHolders)
            EXPECT_EQ(holder.cloud != nullptr, Map::isInWindow(holder.oriY, holder.h, y)) << "cloud at " << y;
    };
    const double top = map().mapHeight - Map::screenHeight();
    std::pair<std::size_t, std::size_t> afterFirstTrip;
    for (int trip = 0; trip < 2; ++trip) {
        for (double y = 0; y <= top; y += 97)
            map().tableView->setContentOffset({0, static_cast<float>(-y)});
        checkWindow(offsetY());
        for (double y = top; y >= 0; y -= 97)
            map().tableView->setContentOffset({0, static_cast<float>(-y)});
        checkWindow(offsetY());
        if (trip == 0)
            afterFirstTrip = made();
    }
    EXPECT_EQ(made(), afterFirstTrip);
    EXPECT_LE(afterFirstTrip.first, map().animationContainer.size());
    for (const auto& node : map().animationPool->usedpool())
        EXPECT_TRUE(node->getParent() != nullptr);
}

// The map stops 0.1 pixel inside either end, however far it is dragged or flung.
TEST_F(MapWindowTest, DraggingBeyondAnEndStopsJustInside)
{
    openLevels(5);
    enterMap();
    const double h = Map::screenHeight();
    const platform::Vec2 middle{static_cast<float>(Map::screenWidth() / 2), static_cast<float>(h / 2)};
    const platform::Vec2 fling{0, static_cast<float>(h * 0.45)};
    // 200 pixels above the bottom end, a fast upward drag would carry the map past it.
    map().tableView->setContentOffset({0, -200});
    drag(middle, middle + fling);
    EXPECT_NEAR(offsetY(), Map::END_MARGIN, 1e-3);
    run(2);
    EXPECT_NEAR(offsetY(), Map::END_MARGIN, 1e-3);
    map().tableView->setContentOffset({0, static_cast<float>(-(map().mapHeight - h) + 200)});
    drag(middle, middle - fling);
    run(2);
    EXPECT_NEAR(offsetY(), map().mapHeight - h - Map::END_MARGIN, 1e-2);
}

// Near the map's bottom the scroll to a level stops at the bottom limit.
TEST_F(MapWindowTest, ScrollToLevelOneStaysAtTheBottomLimit)
{
    openLevels(1);
    enterMap();
    map().setButtonToMiddleByHolder(map().holder(1));
    EXPECT_NEAR(offsetY(), Map::END_MARGIN, 1e-3);
    map().setButtonToMiddleByHolder(map().holder(40));
    EXPECT_NEAR(offsetY(), map().holder(40)->oriY - Map::screenHeight() / 2, 1e-2);
}

// A cloud tile that faded out is whole again the next time its place comes near the screen.
TEST_F(MapWindowTest, FadedCloudIsOpaqueWhenItComesBack)
{
    openLevels(20);
    enterMap();
    CloudHolder* shown = nullptr;
    for (CloudHolder& holder : map().cloudHolders) {
        if (holder.cloud) {
            shown = &holder;
            break;
        }
    }
    ASSERT_NE(shown, nullptr);
    std::shared_ptr<MapCloud> tile = shown->cloud;
    tile->fadeOut(0.2);
    run(0.5);
    ASSERT_EQ(tile->getChildren().front()->getOpacity(), 0);
    map().showBgByOffset(shown->oriY + 10 * Map::screenHeight());
    EXPECT_EQ(shown->cloud, nullptr);
    map().showBgByOffset(shown->oriY - Map::screenHeight() / 2);
    ASSERT_NE(shown->cloud, nullptr);
    for (const platform::NodePtr& piece : shown->cloud->getChildren())
        EXPECT_EQ(piece->getOpacity(), 255);
}

}  // namespace
