#include "script/online/AdUtil.h"

#include "engine/CommonHost.h"
#include "engine/CommonHttp.h"
#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "platform/services/Json.h"
#include "script/online/ServerUrl.h"

namespace {

struct AdState {
    std::optional<double> lastRequest;
    std::optional<nlohmann::json> policy;
};

AdState& state() {
    static AdState ads;
    return ads;
}

} // namespace

void AdUtil::requestConfiguration() {
    if (Common::isNetworkConnect() != true) {
        return;
    }
    const double now = Common::getCurrentTimeSecond();
    if (state().lastRequest && now - *state().lastRequest < MIN_REQUEST_GAP_SECONDS) {
        return;
    }
    const auto url = ServerUrl::forPath("StracyServer", CONFIG_PATH);
    if (!url) {
        return;
    }
    state().lastRequest = now;
    XLog::info("AdUtil.requestConfiguration", *url);
    Common::postData(*url, std::string(), {}, [](long status, const std::string&, const std::optional<std::string>& body) {
        if (status != 200 || !body) {
            return;
        }
        if (auto decoded = platform::parseJson(*body)) {
            state().policy = std::move(decoded);
        }
    });
}

const std::optional<nlohmann::json>& AdUtil::policy() { return state().policy; }
