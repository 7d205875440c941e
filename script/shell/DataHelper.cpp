#include "script/shell/DataHelper.h"

#include "engine/CommonHost.h"
#include "engine/ScriptError.h"
#include "engine/UserDefault.h"
#include "platform/services/DataNumber.h"
#include "platform/services/Json.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShellFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace {

// Kept well inside the range, so that time arithmetic on a hand-edited value cannot overflow.
constexpr long long kTimeRange = 9000000000000000000LL;

long long integerValue(const std::string& key, long long fallback) {
    return platform::numberOr<long long>(UserDefault::getKeyValue(key), fallback, -kTimeRange, kTimeRange);
}

int intValue(const std::string& key, int fallback) {
    return platform::numberOr<int>(UserDefault::getKeyValue(key), fallback);
}

bool boolValue(const std::string& key, bool fallback) {
    const auto value = UserDefault::getKeyValue(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::optional<std::string> textValue(const std::string& key) {
    const auto value = UserDefault::getKeyValue(key);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

void setAndFlush(const std::string& key, const std::optional<nlohmann::json>& value) {
    UserDefault::setKeyValue(key, value);
    UserDefault::flush();
}

std::string levelKey(const char* prefix, int level) { return prefix + std::to_string(level); }

std::string tutorialKey() { return std::to_string(Common::getVersionNumber()) + "_lasttutorial"; }

DataHelper::EnableLevelLookup& enableLevelLookup() {
    static DataHelper::EnableLevelLookup lookup;
    return lookup;
}

}  // namespace

bool DataHelper::getMusicEnable() { return boolValue("MusicEnable", true); }
void DataHelper::setMusicEnable(bool enable) { UserDefault::setKeyValue("MusicEnable", enable); }
bool DataHelper::getSoundEnable() { return boolValue("SoundEnable", true); }
void DataHelper::setSoundEnable(bool enable) { UserDefault::setKeyValue("SoundEnable", enable); }

int DataHelper::getLevelStar(int level) {
    return intValue(levelKey("levelstar_", level), level == 1 ? 0 : -1);
}
void DataHelper::setLevelStar(int level, int star) {
    UserDefault::setKeyValue(levelKey("levelstar_", level), star);
}
int DataHelper::getLevelScore(int level) { return intValue(levelKey("levelscore_", level), 0); }
void DataHelper::setLevelScore(int level, int score) {
    UserDefault::setKeyValue(levelKey("levelscore_", level), score);
}

int DataHelper::getCoin() { return intValue("coin", 0); }

// Callers check the balance before they spend; should one not, the balance stops at zero rather
// than going negative, which no screen can show or recover from.
void DataHelper::changeCoin(int change) {
    const long long balance = std::clamp<long long>(static_cast<long long>(getCoin()) + change, 0, INT_MAX);
    UserDefault::setKeyValue("coin", balance);
}

// Read into the range a count can take, so that counting on from a hand-edited value cannot overflow.
int DataHelper::getLifeCount() {
    return platform::numberOr<int>(UserDefault::getKeyValue("lifecount"), MAX_LIFE_COUNT, 0, MAX_LIFE_COUNT);
}
void DataHelper::setLifeCount(int lifecount) { UserDefault::setKeyValue("lifecount", lifecount); }
long long DataHelper::getLastLifeBornTime() { return integerValue("borntime", -1); }
void DataHelper::setLastLifeBornTime(long long time) { UserDefault::setKeyValue("borntime", time); }

void DataHelper::setChartboosterEnableLevelLookup(EnableLevelLookup lookup) {
    enableLevelLookup() = std::move(lookup);
}
bool DataHelper::isChartboosterEnabled(const std::string& name, int level) {
    if (!enableLevelLookup()) throw ScriptError("DataHelper: no booster catalogue to ask about " + name);
    return enableLevelLookup()(name) <= level;
}

int DataHelper::getChartboosterCount(const std::string& name) {
    return intValue("chartbooster_count_" + name, DEFAULT_BOOSTER_COUNT);
}
void DataHelper::setChartboosterCount(const std::string& name, int count) {
    setAndFlush("chartbooster_count_" + name, count);
}
void DataHelper::buyChartbooster(const std::string& name, int count, int cost) {
    UserDefault::setKeyValue("chartbooster_count_" + name, count);
    changeCoin(-cost);
    UserDefault::flush();
}
int DataHelper::getChartboosterUsedCount(const std::string& name) {
    return intValue("chartbooster_used_count_" + name, 0);
}
void DataHelper::setChartboosterUsedCount(const std::string& name, int count) {
    UserDefault::setKeyValue("chartbooster_used_count_" + name, count);
}

std::optional<std::string> DataHelper::getLastCompleteTutorial() { return textValue(tutorialKey()); }
void DataHelper::setLastCompleteTutorial(const std::string& name) {
    UserDefault::setKeyValue(tutorialKey(), name);
}

bool DataHelper::getMaskScoreIsUpdate(const std::string& key) { return boolValue(key, false); }
void DataHelper::setMaskScoreIsUpdate(const std::string& key, bool value) {
    UserDefault::setKeyValue(key, value);
}

std::optional<nlohmann::json> DataHelper::getNeedConsumeItem(const std::string& sku) {
    auto value = UserDefault::getKeyValue("needconsume_" + sku);
    if (value.is_null()) return std::nullopt;
    return value;
}
void DataHelper::setNeedConsumeItem(const std::string& sku, const std::optional<nlohmann::json>& info) {
    setAndFlush("needconsume_" + sku, info);
}
bool DataHelper::getPurchasedOrder(const std::string& orderId) {
    return boolValue("orderpurchased_" + orderId, false);
}
void DataHelper::setPurchasedOrder(const std::string& orderId, bool value) {
    setAndFlush("orderpurchased_" + orderId, value);
}

std::optional<std::string> DataHelper::getSearchPath() { return textValue("searchpath"); }
void DataHelper::setSearchPath(const std::optional<std::string>& searchPath) {
    std::optional<nlohmann::json> value;
    if (searchPath) value = *searchPath;
    setAndFlush("searchpath", value);
}

nlohmann::json DataHelper::getCachedLog() {
    auto value = UserDefault::getKeyValue("LogCache");
    return value.is_array() ? value : nlohmann::json::array();
}
void DataHelper::setCachedLog(const nlohmann::json& cache) { setAndFlush("LogCache", cache); }

bool DataHelper::getHasEnterCartoonScene() { return boolValue("hasEnterCartoonScene", false); }
void DataHelper::setHasEnteredCartoonScene(bool isHasEnter) {
    UserDefault::setKeyValue("hasEnterCartoonScene", isHasEnter);
}

void DataHelper::flush() { UserDefault::flush(); }

int DataHelper::getMaxLevel() {
    for (int level = GameConfig::instance().getInt("TotalLevelCount"); level >= 1; --level) {
        if (getLevelStar(level) >= 0) return level;
    }
    return -1;
}

nlohmann::json DataHelper::getLevelTarget(int level) {
    const std::string name = fmt::format("leveltarget_{:03d}.json", level);
    const auto text = ShellFiles::readThroughSearchPaths(name);
    if (!text) throw ScriptError(name + " is missing");
    std::string error;
    auto document = platform::parseJson(*text, &error);
    if (!document) throw ScriptError(name + " does not decode: " + error);
    return std::move(*document);
}

std::optional<std::string> DataHelper::takeDamagedSaveNotice() {
    static const FileAccesser* toldFor = nullptr;
    FileAccesser& store = UserDefault::store();
    store.lazyLoadFile();
    if (!store.damagedFile() || toldFor == &store) return std::nullopt;
    toldFor = &store;
    return store.damagedFile();
}
