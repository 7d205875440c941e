/*
 * Places the map's cloud column at the current boundary level and opens it once that boundary is
 * passed. checkCloudButtonLevel stores the next boundary and raises isNeedOpenCloud; setMapCloud
 * reads that flag and either places the column at once or lets it fade first. Both ways end in
 * resetCloud, which gives the tiles back to the pool and moves the holders.
 */
#include "script/meta/Map.h"

#include "engine/CommonTime.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "script/meta/MapCloud.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"

#include <vector>

namespace {

// The cloud boundaries, ascending level numbers; whatever is not a whole number is left out.
std::vector<int> cloudConfig()
{
    std::vector<int> levels;
    const auto config = GameConfig::instance().Get(Map::CLOUD_CONFIG);
    if (!config || !config->is_array())
        return levels;
    for (const nlohmann::json& level : *config) {
        if (level.is_number_integer())
            levels.push_back(level.get<int>());
    }
    // Kept in the config's order: checkCloudButtonLevel takes the following entry as the next
    // boundary, while getCloudButtonLevel works with any order.
    return levels;
}

std::optional<int> storedCloudLevel()
{
    const nlohmann::json stored = UserDefault::getKeyValue(Map::CLOUD_LEVEL_KEY);
    if (!stored.is_number_integer())
        return std::nullopt;
    return stored.get<int>();
}

}  // namespace

// The lowest boundary at or above the highest level: with 20, 40 and 60, a highest level of 25 or
// 40 gives 40, and 61 gives none.
std::optional<int> Map::getCloudButtonLevel() const
{
    const int highest = DataHelper::getMaxLevel();
    std::optional<int> boundary;
    for (int level : cloudConfig()) {
        if (level >= highest && (!boundary || level < *boundary))
            boundary = level;
    }
    return boundary;
}

void Map::resetCloud(bool isBaseOfFirstCloud)
{
    for (CloudHolder& holder : cloudHolders) {
        if (!holder.cloud)
            continue;
        holder.cloud->removeFromParent(true);
        cloudPool->put(holder.cloud);
        holder.cloud.reset();
    }
    if (cloudHolders.empty())
        return;
    const int last = GameConfig::instance().getInt("TotalLevelCount");
    // Past the last boundary the column stands above the map's top, as at the last level.
    const int boundary = storedCloudLevel().value_or(getCloudButtonLevel().value_or(last));
    const LevelHolder* boundaryHolder = holder(std::min(boundary, last));
    double top = boundaryHolder ? boundaryHolder->oriY : mapHeight;
    const double boundaryHeight = boundaryHolder ? boundaryHolder->h : 0;
    if (boundary >= last)
        top = mapHeight;
    const LevelHolder* reference = holder(hightlightlevel.value_or(DataHelper::getMaxLevel()));
    const double referenceY = reference ? reference->oriY : 0;
    const double referenceOffset = referenceY - screenHeight() / 2;
    const CloudHolder& lowest = cloudHolders.front();
    // For true, the lowest cloud's lower edge lands boundaryHeight above top, before lowering,
    // wherever the column stood: with top 1000, oriY 300, cloud height 200 and level height 80 the
    // shift is 880, so the centre is at 1180 and the edge at 1080. For false, the shift adds to
    // the present place.
    const double shift = isBaseOfFirstCloud ? top - lowest.oriY + lowest.h / 2 + boundaryHeight : referenceY;
    const double lowered = GameConfig::instance().getNumber("CloudOffsetY") * widthFactor() * UiLayoutParser::MinScale;
    for (CloudHolder& holder : cloudHolders) {
        holder.oriY += shift - lowered;
        setCloudVisible(holder, referenceOffset);
    }
    cloudLock->addLockToCloud(cloudHolders.front());
}

void Map::checkCloudButtonLevel(int curLevel, bool isForceQuit)
{
    const std::vector<int> levels = cloudConfig();
    const int highest = DataHelper::getMaxLevel();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // After a forced quit curLevel plays no part: with a highest level of 21, boundary 20
        // counts as passed.
        const bool passed = isForceQuit ? levels[k] == highest - 1 : levels[k] == curLevel && curLevel == highest;
        if (!passed)
            continue;
        UserDefault::setKeyValue(CLOUD_LEVEL_KEY, k + 1 < levels.size() ? std::optional<nlohmann::json>(levels[k + 1])
                                                                        : std::nullopt);
        isNeedOpenCloud = true;
        return;
    }
}

void Map::setMapCloud(double cloudFadeOutDuration)
{
    if (!isNeedOpenCloud) {
        isCanbackToStartScene = true;
        resetCloud(true);
        return;
    }
    isCanbackToStartScene = false;
    for (CloudHolder& holder : cloudHolders) {
        if (holder.cloud)
            holder.cloud->fadeOut(cloudFadeOutDuration);
    }
    // A weak pointer, so the wait does not keep a dropped map alive. The new column is placed
    // CLOUD_PLACE_AHEAD before the fade ends.
    Common::delayExecute([weak = std::weak_ptr<Map>(std::static_pointer_cast<Map>(shared_from_this()))] {
        if (auto map = weak.lock()) {
            map->isCanbackToStartScene = true;
            map->resetCloud(true);
        }
    }, cloudFadeOutDuration - CLOUD_PLACE_AHEAD);
}
