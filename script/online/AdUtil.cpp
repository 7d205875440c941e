/*
 * Keeps the advert policy and decides from it whether a full-screen or exit advert may be shown.
 * requestConfiguration posts a request and applyAnswer merges the reply into the shared state,
 * which the show methods read. Until a usable answer arrives, the built-in settings apply.
 */
#include "script/online/AdUtil.h"

#include "engine/CommonHost.h"
#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "platform/services/Json.h"
#include "script/online/FormPost.h"
#include "script/online/OnlineClock.h"
#include "script/online/ServerUrl.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"

#include <cmath>

namespace {

// Answers are a few small members; anything longer is not a policy.
constexpr std::size_t MAX_ANSWER_BYTES = 16 * 1024;
// Bounds a number before the cast in take: 1e9 still fits a 32-bit int, whose largest value is
// 2,147,483,647.
constexpr double MAX_SETTING = 1e9;
constexpr double SHOW_DELAY_SECONDS = 0.01;

struct AdState {
    AdUtil::Settings settings;
    std::map<std::string, double> lastPlayTime;  // by scene name
    double lastRequestTime = 0;
};

AdState& state() {
    static AdState ads;
    return ads;
}

// Overload for switches: only a JSON true or false is taken, so 1 or "true" leaves the setting as
// it was.
void take(const nlohmann::json& answer, const char* name, bool& setting) {
    const auto found = answer.find(name);
    if (found != answer.end() && found->is_boolean()) setting = found->get<bool>();
}

template <class Number>
void take(const nlohmann::json& answer, const char* name, Number& setting) {
    const auto found = answer.find(name);
    if (found == answer.end() || !found->is_number()) return;
    const double value = found->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > MAX_SETTING) return;
    if constexpr (std::is_integral_v<Number>) {
        // A whole-number setting needs a JSON integer: 5 is taken, while 5.0 and 5.5 are both
        // refused.
        if (!found->is_number_integer()) return;
    }
    setting = static_cast<Number>(value);
}

void show(const std::string& scenename) {
    // The name is captured by value because the call runs later, when the caller's string may be
    // gone.
    Common::delayExecute([scenename] { Common::showTextInterstitialAD(scenename); }, SHOW_DELAY_SECONDS);
}

}  // namespace

const AdUtil::Settings& AdUtil::settings() { return state().settings; }

void AdUtil::requestConfiguration() {
    AdState& ads = state();
    const double now = OnlineClock::now();
    if (Common::isNetworkConnect() != true || now - ads.lastRequestTime < MIN_REQUEST_GAP_SECONDS) return;
    // Stamped before the address lookup and the sending, so a failed attempt also has to wait out
    // the gap.
    ads.lastRequestTime = now;
    const auto url = ServerUrl::forPath("StracyServer", CONFIG_PATH);
    if (!url) return;
    UserReport::lazyInit();
    const nlohmann::json request = {{"uuid", UserReport::uuid()},
                                    {"appid", UserReport::appid},
                                    {"version", Common::getVersionNumber()},
                                    {"newuser", DataHelper::getLevelStar(1) == 0}};
    FormPost::send(
        *url, request,
        [](const FormPostAnswer& answer) {
            if (answer.isOk() && !applyAnswer(answer.body)) XLog::info("AdUtil: the advert policy is not JSON; kept");
        },
        MAX_ANSWER_BYTES);
}

// Merges member by member: {"exitAdShow": true, "bannerShow": 1} changes the first and keeps the
// second, and still returns true. False means only that the body was no JSON object.
bool AdUtil::applyAnswer(const std::string& body) {
    const auto answer = platform::parseJson(body);
    if (!answer || !answer->is_object()) return false;
    Settings& s = state().settings;
    take(*answer, "fullScreenShow", s.fullScreenShow);
    take(*answer, "fullScreenShowWhenFirstEnter", s.fullScreenShowWhenFirstEnter);
    take(*answer, "fullScreenShowAtLevel", s.fullScreenShowAtLevel);
    take(*answer, "fullScreenInterval", s.fullScreenInterval);
    take(*answer, "bannerShow", s.bannerShow);
    take(*answer, "bannerShowAtLevel", s.bannerShowAtLevel);
    take(*answer, "exitAdShow", s.exitAdShow);
    return true;
}

bool AdUtil::showFullScreenAD(const std::string& scenename) {
    AdState& ads = state();
    const double now = OnlineClock::now();
    // Each scene has its own clock, starting at 0. With an interval of 60 and a last show at 1000,
    // a call at 1060 is refused and one at 1061 passes, since the gap must be exceeded.
    double& last = ads.lastPlayTime.try_emplace(scenename, 0.0).first->second;
    const Settings& s = ads.settings;
    if (!s.fullScreenShow || !(now - last > s.fullScreenInterval) ||
        DataHelper::getLevelStar(s.fullScreenShowAtLevel) < 0) {
        return false;
    }
    // Only a granted advert moves the clock; refused calls do not push the next one back.
    last = now;
    show(scenename);
    return true;
}

// Ignores the interval and leaves lastPlayTime alone, so an exit advert does not delay a
// full-screen one.
bool AdUtil::showExitAd() {
    if (!state().settings.exitAdShow) return false;
    show("StartScene");
    return true;
}

void AdUtil::showBannerAD(bool show) { Common::showBannerAD(show); }

void AdUtil::reset() { state() = AdState{}; }
