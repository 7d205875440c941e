#include "script/online/UserReport.h"

#include "engine/CommonHost.h"
#include "engine/CommonHttp.h"
#include "engine/CommonText.h"
#include "engine/CommonTime.h"
#include "engine/UserDefault.h"
#include "platform/services/Crypto.h"
#include "script/online/ServerUrl.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"

#include <fmt/format.h>

namespace {

constexpr const char* INSTALL_ID_KEY = "userreportuuid";

void cache(const nlohmann::json& event) {
    nlohmann::json cached = DataHelper::getCachedLog();
    if (!cached.is_array()) {
        cached = nlohmann::json::array();
    }
    cached.push_back(event);
    DataHelper::setCachedLog(cached);
}

std::string formEncode(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

} // namespace

std::string UserReport::installId() {
    const auto stored = UserDefault::getKeyValue(INSTALL_ID_KEY);
    if (stored.is_string()) {
        return stored.get<std::string>();
    }
    const std::string id = platform::Crypto::md5Hex(Common::secureRandom());
    UserDefault::setKeyValue(INSTALL_ID_KEY, id);
    UserDefault::flush();
    return id;
}

nlohmann::json UserReport::makeEvent(const std::string& name) {
    return {{"appid", APP_ID},
            {"version", Common::getVersionNumber()},
            {"uuid", installId()},
            {"deviceid", Common::getDeviceId()},
            {"event", name},
            {"time", Common::getCurrentTimeSecond()}};
}

std::string UserReport::requestBody(const nlohmann::json& event) {
    return "info=" + formEncode(Common::dumpTable(event));
}

void UserReport::send(const nlohmann::json& event) {
    if (Common::isNetworkConnect() != true) {
        cache(event);
        return;
    }
    const auto url = ServerUrl::forPath("LogServer", REPORT_PATH);
    if (!url) {
        cache(event);
        return;
    }
    Common::postData(*url, requestBody(event), {}, {}, [event](int) { cache(event); });
}

void UserReport::reportError(const std::string& message, const std::string& stack) {
    nlohmann::json event = makeEvent("error");
    event["info"] = platform::Crypto::base64Encode(message);
    event["stack"] = platform::Crypto::base64Encode(stack);
    event["scene"] = Helper::getCurrentSceneString();
    send(event);
}
