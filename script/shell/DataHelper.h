#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

// Named accessors over the player's save store ("GameConfig.json", loaded on first access).
// A key never written reads as its accessor's default; a default is never written back.
// Setters change the store in memory; only those marked "flushes" write the file at once, the
// rest reach it at the next flush (at the latest when the app goes to the background).
class DataHelper {
public:
    static constexpr int MAX_LIFE_COUNT = 5;
    static constexpr int DEFAULT_BOOSTER_COUNT = 3;

    static bool getMusicEnable();
    static void setMusicEnable(bool enable);
    static bool getSoundEnable();
    static void setSoundEnable(bool enable);

    // -1 locked, 0 opened and not yet won, 1..3 won with that many stars; level 1 starts opened.
    static int getLevelStar(int level);
    static void setLevelStar(int level, int star);
    static int getLevelScore(int level);
    static void setLevelScore(int level, int score);

    static int getCoin();
    // Adds change to the balance; a balance is never stored below zero.
    static void changeCoin(int change);

    static int getLifeCount();
    static void setLifeCount(int lifecount);
    // Wall-clock second from which the next life is counted; -1 while the lives are full.
    static long long getLastLifeBornTime();
    static void setLastLifeBornTime(long long time);

    // True when the booster's unlock level in the booster catalogue is at or below level.
    static bool isChartboosterEnabled(const std::string& name, int level);
    // The booster catalogue's unlock level by booster name, installed by the booster module.
    using EnableLevelLookup = std::function<int(const std::string& name)>;
    static void setChartboosterEnableLevelLookup(EnableLevelLookup lookup);

    static int getChartboosterCount(const std::string& name);
    static void setChartboosterCount(const std::string& name, int count);  // flushes
    // A bought pack: the new owned count and the price taken from the coins in one write of the
    // save file, so that a crash cannot keep one without the other.
    static void buyChartbooster(const std::string& name, int count, int cost);  // flushes
    static int getChartboosterUsedCount(const std::string& name);
    static void setChartboosterUsedCount(const std::string& name, int count);

    // Kept per app version, so an update starts the tutorials' record afresh.
    static std::optional<std::string> getLastCompleteTutorial();
    static void setLastCompleteTutorial(const std::string& name);

    static bool getMaskScoreIsUpdate(const std::string& key);
    static void setMaskScoreIsUpdate(const std::string& key, bool value);

    // A credited purchase whose consumption the store has not confirmed yet; none clears.
    static std::optional<nlohmann::json> getNeedConsumeItem(const std::string& sku);
    static void setNeedConsumeItem(const std::string& sku, const std::optional<nlohmann::json>& info);  // flushes
    static bool getPurchasedOrder(const std::string& orderId);
    static void setPurchasedOrder(const std::string& orderId, bool value);  // flushes

    // Root folder of the downloaded content package; none clears.
    static std::optional<std::string> getSearchPath();
    static void setSearchPath(const std::optional<std::string>& searchPath);  // flushes

    // Reports not yet sent, oldest first.
    static nlohmann::json getCachedLog();
    static void setCachedLog(const nlohmann::json& cache);  // flushes

    static bool getHasEnterCartoonScene();
    static void setHasEnteredCartoonScene(bool isHasEnter);

    static void flush();

    // Highest opened level: from "TotalLevelCount" down, the first with stars 0 or more; -1 if none.
    static int getMaxLevel();

    // The decoded target file "leveltarget_%03d.json" of the level, through the search paths.
    static nlohmann::json getLevelTarget(int level);

    // The kept copy of a save file that did not decode, reported once: the first call after the
    // store set a file aside names it, every later call gives none.
    static std::optional<std::string> takeDamagedSaveNotice();
};
