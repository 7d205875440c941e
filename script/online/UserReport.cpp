#include "script/online/UserReport.h"

#include "engine/CommonHost.h"
#include "engine/CommonHttp.h"
#include "engine/CommonText.h"
#include "engine/CommonTime.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/services/Crypto.h"
#include "platform/services/Json.h"
#include "script/online/ServerUrl.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"

#include <algorithm>

namespace {

constexpr const char* INSTALL_ID_KEY = "userreportuuid";
constexpr const char* ONE_TIME_PREFIX = "netevent_";

struct ReportState {
    bool isInit = false;
    std::string uuid;
    UserReport::Sources sources;
    bool batchUnderWay = false;
    std::size_t batchSize = 0;
    // Cached reports that gave way to the cap while the batch was under way: they were its oldest.
    std::size_t droppedDuringBatch = 0;
};

ReportState& state() {
    static ReportState reports;
    return reports;
}

bool isInstallId(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string newInstallId() {
    if (const auto bytes = platform::Crypto::randomBytes(32)) return platform::Crypto::md5Hex(*bytes);
    XLog::warn("UserReport: the secure random source failed; the install id comes from the host's text");
    return platform::Crypto::md5Hex(Common::secureRandom());
}

void cache(const nlohmann::json& report) {
    nlohmann::json cached = DataHelper::getCachedLog();
    cached.push_back(report);
    if (cached.size() > UserReport::MAX_CACHED_REPORTS) {
        const std::size_t excess = cached.size() - UserReport::MAX_CACHED_REPORTS;
        cached.erase(cached.begin(), cached.begin() + static_cast<std::ptrdiff_t>(excess));
        if (state().batchUnderWay) state().droppedDuringBatch += excess;
    }
    DataHelper::setCachedLog(cached);
}

void cacheText(const std::string& text) {
    if (auto report = platform::parseJson(text); report && report->is_object()) {
        cache(*report);
    } else {
        XLog::warn("UserReport: a report that is not a JSON object is dropped");
    }
}

int fieldOr(const std::function<std::optional<int>()>& source, int fallback) {
    if (!source) return fallback;
    return source().value_or(fallback);
}

// The level that booster and purchase reports name: the map's last opened level on the map, the
// level being played in the level scene, -1 elsewhere.
int levelOfScene(const std::string& scene) {
    if (scene == "MapScene") return fieldOr(state().sources.mapLevel, -1);
    if (scene == "GameScene") return fieldOr(state().sources.gameLevel, -1);
    return -1;
}

void send(const nlohmann::json& report) { UserReport::sendEvent(Common::dumpTable(report)); }

void finishBatch(bool delivered) {
    ReportState& reports = state();
    if (delivered) {
        nlohmann::json cached = DataHelper::getCachedLog();
        const std::size_t carried = reports.batchSize - std::min(reports.batchSize, reports.droppedDuringBatch);
        cached.erase(cached.begin(), cached.begin() + static_cast<std::ptrdiff_t>(std::min(carried, cached.size())));
        DataHelper::setCachedLog(cached);
    }
    reports.batchUnderWay = false;
    reports.batchSize = 0;
    reports.droppedDuringBatch = 0;
}

}  // namespace

void UserReport::setSources(Sources sources) { state().sources = std::move(sources); }

void UserReport::lazyInit() {
    ReportState& reports = state();
    if (reports.isInit) return;
    const auto stored = UserDefault::getKeyValue(INSTALL_ID_KEY);
    if (isInstallId(stored)) {
        reports.uuid = stored.get<std::string>();
    } else {
        reports.uuid = newInstallId();
        UserDefault::setKeyValue(INSTALL_ID_KEY, reports.uuid);
        UserDefault::flush();
    }
    reports.isInit = true;
}

const std::string& UserReport::uuid() {
    lazyInit();
    return state().uuid;
}

nlohmann::json UserReport::addEventBaseInfo(const std::string& event, nlohmann::json content) {
    lazyInit();
    content["appid"] = appid;
    content["version"] = Common::getVersionNumber();
    content["uuid"] = state().uuid;
    content["deviceid"] = Common::getDeviceId();
    content["event"] = event;
    content["eventtime"] = Common::getCurrentTimeSecond();
    return content;
}

void UserReport::addExtracInfo(nlohmann::json& content) {
    content["coin"] = DataHelper::getCoin();
    content["life"] = DataHelper::getLifeCount();
}

void UserReport::enterLevel(int level) {
    nlohmann::json report = addEventBaseInfo("enterlevel", {{"level", level}});
    addExtracInfo(report);
    send(report);
}

void UserReport::levelComplete(int level, int score, int star, int remainshoot, int diamondCount) {
    send(addEventBaseInfo("levelcomplete", {{"level", level},
                                            {"score", score},
                                            {"star", star},
                                            {"remainshoot", remainshoot},
                                            {"diamond", diamondCount}}));
}

void UserReport::levelFailed(int level, const std::string& reason) {
    nlohmann::json report = addEventBaseInfo("gameover", {{"level", level}, {"reason", reason}});
    if (const auto& targets = state().sources.remainingTargets) {
        for (const auto& [pieceId, remaining] : targets()) {
            report["item_" + std::to_string(pieceId) + "_remain"] = remaining;
        }
    }
    send(report);
}

void UserReport::useBooster(const std::string& boostername, std::optional<int> remainshoot) {
    const std::string scene = Helper::getCurrentSceneString();
    send(addEventBaseInfo("usebooster", {{"level", levelOfScene(scene)},
                                         {"boostername", boostername},
                                         {"remainshoot", remainshoot.value_or(-1)},
                                         {"scenename", scene}}));
}

void UserReport::buyBooster(const std::string& boostername, bool isOK) {
    const std::string scene = Helper::getCurrentSceneString();
    nlohmann::json report = addEventBaseInfo(
        "buybooster",
        {{"level", levelOfScene(scene)}, {"boostername", boostername}, {"success", isOK}, {"scenename", scene}});
    addExtracInfo(report);
    send(report);
}

void UserReport::iapStart(const std::string& itemSKU, std::optional<int> remainshoot) {
    const std::string scene = Helper::getCurrentSceneString();
    nlohmann::json report = addEventBaseInfo("iapstart", {{"level", levelOfScene(scene)},
                                                          {"sku", itemSKU},
                                                          {"remainshoot", remainshoot.value_or(-1)},
                                                          {"scenename", scene}});
    addExtracInfo(report);
    send(report);
}

void UserReport::iapComplete(const std::string& itemSKU, bool isOK, const std::string& reason) {
    const std::string scene = Helper::getCurrentSceneString();
    send(addEventBaseInfo("iapcomplete", {{"level", levelOfScene(scene)},
                                          {"sku", itemSKU},
                                          {"success", isOK},
                                          {"reason", reason},
                                          {"scenename", scene}}));
}

void UserReport::reportError(const std::string& info, const std::string& stack) {
    nlohmann::json report = addEventBaseInfo("error", {{"info", platform::Crypto::base64Encode(info)},
                                                       {"stack", platform::Crypto::base64Encode(stack)},
                                                       {"scene", Helper::getCurrentSceneString()}});
    if (const auto& gameLevel = state().sources.gameLevel) {
        if (const auto level = gameLevel()) report["level"] = *level;
    }
    send(report);
}

void UserReport::postEvent(const std::string& event) { send(addEventBaseInfo(event)); }

void UserReport::postOneTimeEvent(const std::string& event) {
    const std::string key = ONE_TIME_PREFIX + event;
    if (UserDefault::getKeyValue(key, false) == true) return;
    const nlohmann::json report = addEventBaseInfo(event);
    UserDefault::setKeyValue(key, true);
    UserDefault::flush();
    send(report);
}

void UserReport::sendEvent(const std::string& event) {
    const auto url = ServerUrl::forPath("LogServer", REPORT_PATH);
    if (Common::isNetworkConnect() != true || !url) {
        cacheText(event);
        return;
    }
    // The log server reads the JSON text right after "info=", unescaped.
    Common::postData(*url, "info=" + event, {}, {}, [event](int) { cacheText(event); });
}

void UserReport::postCache() {
    ReportState& reports = state();
    if (reports.batchUnderWay || Common::isNetworkConnect() != true) return;
    const nlohmann::json cached = DataHelper::getCachedLog();
    const auto url = ServerUrl::forPath("LogServer", REPORT_PATH);
    if (cached.empty() || !url) return;
    reports.batchUnderWay = true;
    reports.batchSize = cached.size();
    reports.droppedDuringBatch = 0;
    const nlohmann::json batch = {{"type", "batch"}, {"content", cached}};
    Common::postData(
        *url, "info=" + Common::dumpTable(batch), {},
        [](long, const std::string&, const std::optional<std::string>&) { finishBatch(true); },
        [](int) { finishBatch(false); }, {}, true);
}

void UserReport::reset() { state() = ReportState{}; }
