#include "script/online/AssetManager.h"

#include "engine/CommonHost.h"
#include "engine/XLog.h"
#include "script/online/FormPost.h"
#include "script/online/OnlineClock.h"
#include "script/online/PackageInstaller.h"
#include "script/online/PackageOffer.h"
#include "script/online/ServerUrl.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"

namespace {

// An offer is a handful of short members.
constexpr std::size_t MAX_OFFER_BYTES = 16 * 1024;

double lastRequestTime = 0;

nlohmann::json identity() {
    UserReport::lazyInit();
    return {{"uuid", UserReport::uuid()}, {"deviceid", Common::getDeviceId()}, {"appid", UserReport::appid}};
}

void withdraw() {
    if (const auto installed = DataHelper::getSearchPath()) {
        Helper::removeSearchPath(*installed);
        XLog::info("AssetManager: package withdrawn:", *installed);
    }
    DataHelper::setSearchPath(std::nullopt);
}

void notifyInstalled(const nlohmann::json& stracy) {
    const auto url = ServerUrl::forPath("StracyServer", AssetManager::COMPLETE_PATH);
    if (!url) return;
    nlohmann::json notice = identity();
    notice["stracy"] = stracy;
    FormPost::send(*url, notice, {});
}

void mount(const std::string& folder, const nlohmann::json& stracy) {
    if (!Helper::addSearchPath(folder, true)) return;
    DataHelper::setSearchPath(folder);
    XLog::info("AssetManager: package mounted:", folder);
    notifyInstalled(stracy);
}

}  // namespace

void AssetManager::GetLevelFromServer() {
    const double now = OnlineClock::now();
    if (Common::isNetworkConnect() != true || now - lastRequestTime < MIN_REQUEST_GAP_SECONDS) return;
    lastRequestTime = now;
    const auto url = ServerUrl::forPath("StracyServer", OFFER_PATH);
    if (!url) return;
    nlohmann::json request = identity();
    request["version"] = Common::getVersionNumber();
    request["maxlevel"] = DataHelper::getMaxLevel();
    FormPost::send(
        *url, request,
        [](const FormPostAnswer& answer) {
            if (answer.isOk()) takeOffer(answer.body);
        },
        MAX_OFFER_BYTES);
}

void AssetManager::takeOffer(const std::string& body) {
    const auto offer = PackageOffer::read(body);
    if (!offer) {
        XLog::info("AssetManager: the package offer is not a JSON object; ignored");
        return;
    }
    if (offer->isWithdrawal()) {
        withdraw();
        return;
    }
    if (!offer->isAvailable) return;
    const auto digest = offer->digest();
    if (!offer->url || !digest) {
        XLog::warn("AssetManager: refused an offer without a URL or a digest of 32 hexadecimal digits");
        return;
    }
    if (!offer->hasWebUrl()) {
        XLog::warn("AssetManager: refused a package that is not on http or https:", *offer->url);
        return;
    }
    const PackageInstaller::Request request{*offer->url, *digest, offer->compressed};
    const bool started = PackageInstaller::install(request, [stracy = offer->stracy](const PackageInstaller::Result& result) {
        if (!result.ok) {
            XLog::warn("AssetManager: package refused:", result.error);
            return;
        }
        mount(result.folder, stracy);
    });
    if (!started) XLog::info("AssetManager: a package is still being installed; offer left for later");
}

void AssetManager::reset() { lastRequestTime = 0; }
