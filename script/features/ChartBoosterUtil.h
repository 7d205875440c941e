#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The booster catalogue "chartbooster.json": which boosters each screen offers and where their
// buttons stand, and what one pack of each booster holds and costs. It is packaged data, read and
// checked as a whole on first use and kept for the run; a missing or bad catalogue is a
// ScriptError that names the file and the entry, raised again at every later use (it is never
// read twice).
class ChartBoosterUtil {
public:
    static constexpr const char* FILE_NAME = "chartbooster.json";
    // Packaged data, yet bounded like any file read from disk.
    static constexpr std::size_t MAX_FILE_SIZE = 64 * 1024;
    static constexpr std::size_t MAX_TEXT_LENGTH = 200;
    static constexpr int MAX_ENABLE_LEVEL = 100000;
    static constexpr int MAX_PACK_COUNT = 999;
    static constexpr int MAX_COST = 1000000;

    // One button of a screen: the booster and the layout object that marks its place.
    struct Entry {
        std::string name;
        std::string holder;
    };
    // One booster's pack.
    struct Pack {
        std::string icon;
        int enablelevel = 0;
        std::string pkgTile;
        int count = 0;
        std::string explain;
        int cost = 0;
    };
    struct Catalogue {
        std::vector<Entry> booster;      // the level start dialog's row
        std::vector<Entry> overbooster;  // the level failed dialog's row
        std::vector<Entry> gameBooster;  // the in-level bar
        std::map<std::string, Pack, std::less<>> packs;
    };

    static const std::vector<Entry>& getBooster();
    static const std::vector<Entry>& getOverBooster();
    static const std::vector<Entry>& getBoosterInGameScene();
    static const std::string& getChartboosterIcon(std::string_view name);
    static int getChartboosterEnableLevel(std::string_view name);
    static const std::string& getChartboosterPackageTitle(std::string_view name);
    static int getChartboosterPackageCount(std::string_view name);
    static const std::string& getChartboosterPackageExplain(std::string_view name);
    static int getCost(std::string_view name);

    // Gives the player data its unlock rule (a booster is unlocked from its "enablelevel" on).
    static void installUnlockRule();

    // Decodes and checks a catalogue's text; throws ScriptError naming the file and the entry.
    static Catalogue parse(std::string_view text);

    // Where the catalogue is read from: the packaged files unless a test gives its own. Setting
    // a reader also forgets what was read.
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;
    static void setReader(Reader reader);
    static void reset();

private:
    static const Catalogue& catalogue();
    static const Pack& pack(std::string_view name);
};
