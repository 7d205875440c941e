#include "MapSceneFixture.h"

#include "engine/ui/CommonPlacement.h"
#include "script/meta/CloudDialog.h"
#include "script/shell/GameConfig.h"

namespace {

class MapCloudTest : public MapSceneTest {
protected:
    static nlohmann::json storedBoundary() { return UserDefault::getKeyValue(Map::CLOUD_LEVEL_KEY); }
    platform::Vec2 lockPoint()
    {
        const ButtonPtr& lock = map().cloudLock->button();
        return lock->convertToWorldSpace({lock->getContentSize().width / 2, lock->getContentSize().height / 2});
    }
};

// With nothing stored, the boundary in force is the first one at or above the highest opened
// level; the lowest cloud stands half a cloud above the top of its marker, the lock at its foot.
TEST_F(MapCloudTest, ColumnStandsAboveTheBoundaryInForce)
{
    openLevels(20);
    enterMap();
    EXPECT_EQ(map().getCloudButtonLevel(), 31);
    const LevelHolder& boundary = *map().holder(31);
    const CloudHolder& lowest = map().cloudHolders.front();
    EXPECT_NEAR(lowest.oriY, boundary.oriY + boundary.h + lowest.h / 2, 1e-3);
    for (std::size_t i = 1; i < map().cloudHolders.size(); ++i)
        EXPECT_NEAR(map().cloudHolders[i].oriY - map().cloudHolders[i - 1].oriY, MapCloud::SPACING * lowest.h, 1e-3);
    EXPECT_GT(map().holder(32)->oriY, lowest.oriY - lowest.h / 2);
    const double lockHeight = Common::getSpriteSize(*map().cloudLock->button()).height;
    EXPECT_NEAR(map().cloudLock->button()->getPositionY(), lowest.oriY - lowest.h / 2 + lockHeight / 2, 1e-3);
    EXPECT_TRUE(map().cloudLock->lockAnimation()->isVisible());
}

// Only a win of the highest opened level that is a boundary moves the stored boundary on; the
// last boundary leaves none stored, and then the column stands above the map's top.
TEST_F(MapCloudTest, WinningTheBoundaryMovesTheStoredBoundaryOn)
{
    const struct {
        int highest, won;
        bool opens;
        nlohmann::json stored;
    } cases[] = {
        {16, 16, true, 31}, {31, 31, true, 46}, {40, 31, false, nullptr}, {31, 30, false, nullptr}, {60, 60, true, nullptr},
    };
    for (const auto& c : cases) {
        MapScene::resetInstance();
        UserDefault::setKeyValue(Map::CLOUD_LEVEL_KEY, std::nullopt);
        openLevels(c.highest);
        enterMap();
        map().checkCloudButtonLevel(c.won, false);
        EXPECT_EQ(map().isNeedOpenCloud, c.opens) << c.won;
        EXPECT_EQ(storedBoundary(), c.stored) << c.won;
    }
    // After the last boundary: above the map's top.
    map().resetCloud(true);
    EXPECT_GT(map().cloudHolders.front().oriY - map().cloudHolders.front().h / 2, map().mapHeight);
}

// A still tap on the lock opens the cloud dialog over the shared mask and hides the top panel;
// closing gives both back. A drag that starts on the lock opens nothing.
TEST_F(MapCloudTest, StillTapOnTheLockOpensTheDialogAndADragDoesNot)
{
    openLevels(20);
    enterMap();
    map().setButtonToMiddleByHolder(map().holder(31));
    run(0.1);
    const int masks = ModalLayer::shared()->getReferenceCounter();
    // Up by less than half the lock is high: the touch ends on the lock.
    drag(lockPoint(), lockPoint() + platform::Vec2{0, 25});
    run(0.2);
    EXPECT_FALSE(CloudDialog::isShow());
    tap(lockPoint());
    run(0.5);
    ASSERT_TRUE(CloudDialog::isShow());
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), masks + 1);
    EXPECT_FALSE(MapScene::instance()->lifeCoinPanel->node()->isVisible());
    CloudDialog::instance()->close();
    CloudDialog::instance()->close();
    run(0.5);
    EXPECT_FALSE(CloudDialog::isShow());
    EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), masks);
    EXPECT_TRUE(MapScene::instance()->lifeCoinPanel->node()->isVisible());
}

}  // namespace
