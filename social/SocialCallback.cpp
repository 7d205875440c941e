/*
 * Receives the host's answers, stores what is usable, tells the registered callback and then makes
 * the next request. A log-in success asks for the profile, the profile asks for the friends and
 * the player's own picture, and the friends list asks for one picture per friend. Picture answers
 * take a detour through an EventCenter event before createFacebookIcon decodes, saves and hands
 * them on.
 */
#include "social/SocialCallback.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "platform/services/Json.h"
#include "social/SocialAndroid.h"
#include "social/SocialConst.h"
#include "social/SocialPicture.h"
#include "social/SocialUserDefault.h"

#include <map>
#include <optional>
#include <utility>

namespace {

constexpr const char* LISTENER = "SocialCallback.createFacebookIcon";
// A picture answer is its Base64 data and a little JSON around it.
constexpr std::size_t MAX_ICON_ANSWER_BYTES = SocialUserDefault::MAX_ICON_BYTES + 1024;

// The texture last made for each user, so a picture that did not change is not decoded again.
std::map<std::string, platform::TexturePtr>& pictures() {
    static std::map<std::string, platform::TexturePtr> pool;
    return pool;
}

// The user id and the picture text of an answer; nothing for an answer without both.
std::optional<std::pair<std::string, std::string>> readIconAnswer(const std::string& iconinfo) {
    // Checked before parsing, so an oversized answer costs no JSON work.
    if (iconinfo.size() > MAX_ICON_ANSWER_BYTES) return std::nullopt;
    const auto answer = platform::parseJson(iconinfo);
    const auto sid = answer ? SocialUserDefault::readSid(*answer) : std::nullopt;
    if (!sid) return std::nullopt;
    const auto data = answer->find("facebookicon");
    if (data == answer->end() || !data->is_string()) return std::nullopt;
    return std::make_pair(*sid, data->get<std::string>());
}

// The address of the static serves as this listener's identity. It is the same on each call, which
// lets unregisterListener find what registerListener added.
EventCenter::Responder responder() {
    static const char tag = 0;
    return &tag;
}

}  // namespace

void SocialCallback::FacebookLoginSuccess() {
    // Set before the request below, because GetPlayerInfoComplete drops a profile that arrives
    // while the flag is off.
    SocialUserDefault::setFacebookLogin(true);
    // The test matters because calling an empty std::function throws.
    if (const auto& success = SocialAndroid::callbacks().LoginSuccessCallback) success();
    SocialAndroid::host().requestPlayerInfo();
}

void SocialCallback::FacebookLoginError(const nlohmann::json& reason) {
    if (const auto& fail = SocialAndroid::callbacks().LoginFailCallback) fail(reason);
}

void SocialCallback::GetPlayerInfoComplete(const std::string& info) {
    // The log-in test comes first, so an answer arriving after a log-out is not stored. Text that
    // setFacebookInfo refuses ends the chain here: no callback, no friends request.
    if (!SocialUserDefault::isFacebookLogin() || !SocialUserDefault::setFacebookInfo(info)) return;
    const auto profile = SocialUserDefault::getFacebookInfo();
    if (const auto& success = SocialAndroid::callbacks().GetPlayerInfoSuccess) success(*profile);
    SocialAndroid::host().requestFriendsInfo();
    // A profile without a readable id still leads to the friends request above, but no picture can
    // be asked for.
    if (const auto sid = SocialUserDefault::readSid(*profile)) SocialAndroid::host().requestFacebookIcon(*sid);
}

void SocialCallback::GetPlayerInfoError(const nlohmann::json& reason) {
    if (const auto& fail = SocialAndroid::callbacks().GetPlayerInfoFail) fail(reason);
}

void SocialCallback::GetFacebookAppFriendsInfoComplete(const std::string& friendsinfo) {
    if (!SocialUserDefault::isFacebookLogin() || !SocialUserDefault::setFacebookFriendsInfo(friendsinfo)) return;
    // Held as a separate value, so the loop below does not depend on the stored list staying
    // unchanged while the callback and the host run.
    const nlohmann::json friends = SocialUserDefault::getFacebookFriendsInfo();
    if (const auto& success = SocialAndroid::callbacks().FacebookGetFriendsSuccessCallback) success(friends);
    for (const auto& record : friends) {
        if (const auto sid = SocialUserDefault::readSid(record)) SocialAndroid::host().requestFacebookIcon(*sid);
    }
}

void SocialCallback::GetFacebookAppFriendsInfoError(const nlohmann::json& reason) {
    if (const auto& fail = SocialAndroid::callbacks().FacebookGetFriendsFailCallback) fail(reason);
}

void SocialCallback::GetFacebookIconComplete(const std::string& iconinfo) {
    auto& events = EventCenter::instance();
    // Registered again each time (never twice): the event centre may have been reset meanwhile.
    events.unregisterListener(SocialConst::CREATE_ICON_EVENT, responder(), LISTENER);
    events.registerListener(SocialConst::CREATE_ICON_EVENT, responder(), LISTENER, [](const EventCenter::Args& args) {
        // The argument must hold exactly a std::string, as posted below; the any_cast to another
        // type would throw.
        if (!args.empty() && args[0].type() == typeid(std::string)) {
            createFacebookIcon(std::any_cast<const std::string&>(args[0]));
        }
    });
    events.postEventWithoutClear(SocialConst::CREATE_ICON_EVENT, SocialConst::ICON_EVENT_DELAY, {iconinfo});
}

void SocialCallback::createFacebookIcon(const std::string& iconinfo) {
    const auto answer = readIconAnswer(iconinfo);
    if (!answer) {
        XLog::warn("SocialCallback: a picture answer without a user id and picture text is dropped");
        return;
    }
    const auto& [sid, picture] = *answer;
    auto& pool = pictures();
    const auto pooled = pool.find(sid);
    platform::TexturePtr texture;
    // Both conditions are needed: the saved text can exist without a pooled texture, for example
    // after reset(), and a pooled texture is out of date once the user's picture text differs.
    if (pooled != pool.end() && SocialUserDefault::getUserIcon(sid) == picture) {
        texture = pooled->second;
    } else {
        texture = SocialPicture::decode(picture);
        // Decoding comes before saving, so an unusable image never replaces the saved text or the
        // pooled texture.
        if (!texture) {
            XLog::warn("SocialCallback: the picture of", sid, "is not a usable image; it is dropped");
            return;
        }
        // The pool is changed only after a successful save, which keeps each texture in step with
        // the saved text it is compared by.
        if (!SocialUserDefault::saveUserIcon(sid, picture)) return;
        pool[sid] = texture;
    }
    // Runs for a reused texture too, so a repeated answer still reaches the game.
    if (const auto& callback = SocialAndroid::callbacks().FacebookGetIconCallback) callback(sid, texture);
}

void SocialCallback::reset() { pictures().clear(); }
