/*
 * Plays the social network on the desktop by feeding configured answers into SocialCallback. A
 * log-in registers a listener, then either calls answer at once or posts an event that reaches it
 * after the configured seconds; a log-out removes the listener. On success answer reports the
 * log-in first, then the profile, the friends and the pictures one by one; on failure it reports
 * just the reason.
 */
#include "social/SocialOnPC.h"

#include "engine/EventCenter.h"
#include "social/SocialCallback.h"
#include "social/SocialConst.h"
#include "social/SocialTestConfig.h"

namespace {

constexpr const char* LISTENER = "SocialOnPC.answer";

// One listener for the whole simulation, whichever host object started it.
EventCenter::Responder responder() {
    // The address of tag serves as the identity; its value is never read.
    static const char tag = 0;
    return &tag;
}

nlohmann::json arrayOf(const std::string& key) {
    auto value = SocialTestConfig::Get(key, nlohmann::json::array());
    return value.is_array() ? value : nlohmann::json::array();
}

}  // namespace

void SocialOnPC::facebookLogin(bool, int) {
    auto& events = EventCenter::instance();
    events.unregisterListener(SocialConst::TEST_EVENT_EXECUTELOGIN, responder(), LISTENER);
    events.registerListener(SocialConst::TEST_EVENT_EXECUTELOGIN, responder(), LISTENER,
                            [](const EventCenter::Args&) { answer(); });
    // A missing or non-numeric delay counts as -1 and answers inside this call, whereas 0 still
    // goes through the event.
    const auto delay = SocialTestConfig::Get("LoginTimeDelay", -1);
    const double seconds = delay.is_number() ? delay.get<double>() : -1;
    if (seconds < 0) {
        answer();
        events.unregisterListener(SocialConst::TEST_EVENT_EXECUTELOGIN, responder(), LISTENER);
    } else {
        events.postEvent(SocialConst::TEST_EVENT_EXECUTELOGIN, seconds);
    }
}

void SocialOnPC::facebookLogout() {
    EventCenter::instance().unregisterListener(SocialConst::TEST_EVENT_EXECUTELOGIN, responder(), LISTENER);
}

void SocialOnPC::answer() {
    if (SocialTestConfig::Get("LoginSuccess", false) != true) {
        SocialCallback::FacebookLoginError(SocialTestConfig::Get("LoginFailReason", SocialConst::ERROR_NETWORKTIMEOUT));
        return;
    }
    SocialCallback::FacebookLoginSuccess();
    SocialCallback::GetPlayerInfoComplete(SocialTestConfig::Get("FacebookPlayerInfo").dump());
    SocialCallback::GetFacebookAppFriendsInfoComplete(arrayOf("FriendsInfo").dump());
    for (const auto& icon : arrayOf("UserIconData")) {
        SocialCallback::GetFacebookIconComplete(icon.dump());
    }
}
