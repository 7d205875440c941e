#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Usage and error reports to the log server. Each report is sent at once when the network is up;
// one that cannot be sent joins the cache "LogCache" of the save file, which the map scene uploads
// as one batch on each entry. Also owns the install id that the other online requests carry.
class UserReport {
public:
    static constexpr const char* appid = "vemko";
    static constexpr const char* REPORT_PATH = "/report";
    // The oldest cached reports give way beyond this, so an install that is never online cannot
    // grow its save file without end.
    static constexpr std::size_t MAX_CACHED_REPORTS = 500;

    // What the reports read of the scenes above the online services. Each answers nothing until
    // the scene that owns it fills it in.
    struct Sources {
        // The level whose start dialog the map opened last.
        std::function<std::optional<int>()> mapLevel;
        // The level scene's level; nothing while no level scene exists.
        std::function<std::optional<int>()> gameLevel;
        // The level scene's targets: piece id and the count still missing, in slot order.
        std::function<std::vector<std::pair<int, int>>()> remainingTargets;
    };
    static void setSources(Sources sources);

    // Makes sure the install id is known: read from "userreportuuid", else made from the system's
    // secure random source and stored at once. At most once per run.
    static void lazyInit();
    static const std::string& uuid();

    static void enterLevel(int level);
    static void levelComplete(int level, int score, int star, int remainshoot, int diamondCount);
    // reason: "NoMoves", "GingerClimbTop", "Boom" or "Shuffle".
    static void levelFailed(int level, const std::string& reason);
    static void useBooster(const std::string& boostername, std::optional<int> remainshoot = std::nullopt);
    // isOK: the coins sufficed. Also "steps", "ginger", "cancelboom" and "life".
    static void buyBooster(const std::string& boostername, bool isOK);
    static void iapStart(const std::string& itemSKU, std::optional<int> remainshoot = std::nullopt);
    static void iapComplete(const std::string& itemSKU, bool isOK, const std::string& reason);
    // The message and the stack trace go Base64-encoded.
    static void reportError(const std::string& info, const std::string& stack);
    static void postEvent(const std::string& event);
    // At most once per install: marked in the save file before it is sent, so a failed sending
    // arrives with a later batch and the event is never built again.
    static void postOneTimeEvent(const std::string& event);

    // Uploads the cache as one batch; nothing offline, with an empty cache, or while a batch is
    // under way. The reports the batch carried leave the cache only when the server took it.
    static void postCache();

    // Sends one report given as JSON text, or caches it.
    static void sendEvent(const std::string& event);
    // A report object: the base fields and then the event's own.
    static nlohmann::json addEventBaseInfo(const std::string& event, nlohmann::json content = nlohmann::json::object());
    // Adds "coin" and "life".
    static void addExtracInfo(nlohmann::json& content);

    // For tests: forgets the run's install id, the batch under way and the sources.
    static void reset();
};
