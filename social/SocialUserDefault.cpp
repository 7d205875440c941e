/*
 * Keeps the social data in one process-wide Store: the open file plus decoded copies of the
 * profile and the friends list. Profile and friends are stored as JSON text inside a JSON string.
 * Their setters check the text, store it and flush; their getters decode it on the first request
 * after a change and then answer from the copy. The log-in mark and the pictures have no such copy
 * and are looked up in the file object each time.
 */
#include "social/SocialUserDefault.h"

#include "engine/FileAccesser.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include <memory>

namespace {

struct Store {
    std::shared_ptr<FileAccesser> file;
    // Decoded copies of the stored texts, dropped at every change of their key.
    std::optional<nlohmann::json> userinfo;
    std::optional<nlohmann::json> friendsinfo;
};

Store& store() {
    static Store social;
    return social;
}

// The file of the current writable directory; a new directory (a test's) starts a new store.
FileAccesser& file() {
    Store& social = store();
    const std::string path = platform::FileUtils::instance().getWritablePath() + SocialUserDefault::FILE_NAME;
    if (!social.file || social.file->path != path) {
        // Replacing the whole Store also drops the decoded copies, which belong to the old
        // directory's file. References to the Store stay valid, since the static object itself
        // remains.
        social = Store{};
        social.file = FileAccesser::create(path);
    }
    return *social.file;
}

// Leaves the decoded copies alone, so it suits keys other than PROFILE_KEY and FRIENDS_KEY; those
// two have to go through setKeyValue.
void setAndFlush(const std::string& key, const std::optional<nlohmann::json>& value) {
    file().setKeyValue(key, value);
    file().flush();
}

std::optional<nlohmann::json> decodeBounded(const std::string& text, std::size_t maxBytes) {
    // The length is checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > maxBytes) return std::nullopt;
    return platform::parseJson(text);
}

// Expects the stored form, a JSON string holding the profile's text. A profile stored directly as
// an object would count as absent.
std::optional<nlohmann::json> decodeProfile(const nlohmann::json& stored) {
    if (!stored.is_string()) return std::nullopt;
    auto decoded = decodeBounded(stored.get<std::string>(), SocialUserDefault::MAX_PROFILE_BYTES);
    if (!decoded || !decoded->is_object()) return std::nullopt;
    return decoded;
}

nlohmann::json decodeFriends(const nlohmann::json& stored) {
    if (!stored.is_string()) return nlohmann::json::array();
    auto decoded = decodeBounded(stored.get<std::string>(), SocialUserDefault::MAX_FRIENDS_BYTES);
    if (!decoded || !decoded->is_array() || decoded->size() > SocialUserDefault::MAX_FRIENDS) {
        return nlohmann::json::array();
    }
    return *decoded;
}

}  // namespace

nlohmann::json SocialUserDefault::getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    return file().getKeyValue(key, fallback);
}

void SocialUserDefault::setKeyValue(const std::string& key, const std::optional<nlohmann::json>& value) {
    // Without these resets the getters would go on returning the copy decoded from the previous
    // text. Nothing is flushed here; the setters below do that themselves.
    if (key == PROFILE_KEY) store().userinfo.reset();
    if (key == FRIENDS_KEY) store().friendsinfo.reset();
    file().setKeyValue(key, value);
}

void SocialUserDefault::flush() { file().flush(); }

bool SocialUserDefault::isFacebookLogin() { return getKeyValue(LOGIN_KEY, false) == true; }

void SocialUserDefault::setFacebookLogin(bool islogin) { setAndFlush(LOGIN_KEY, islogin); }

std::optional<nlohmann::json> SocialUserDefault::getFacebookInfo() {
    Store& social = store();
    if (!social.userinfo) {
        // A missing or unusable profile is remembered as JSON null. An empty userinfo therefore
        // means "not looked up yet" and null means "looked up, none", which saves decoding again
        // on each call.
        social.userinfo = decodeProfile(getKeyValue(PROFILE_KEY)).value_or(nullptr);
    }
    if (social.userinfo->is_null()) return std::nullopt;
    return social.userinfo;
}

std::optional<std::string> SocialUserDefault::getFacebookId() {
    const auto info = getFacebookInfo();
    return info ? readSid(*info) : std::nullopt;
}

bool SocialUserDefault::setFacebookInfo(const std::optional<std::string>& info) {
    // The text is turned into a JSON string and put through the same check the getter uses, so
    // what is stored here can be decoded later.
    if (info && !decodeProfile(*info)) {
        XLog::warn("SocialUserDefault: a profile that is not a JSON object within",
                   MAX_PROFILE_BYTES, "bytes is not stored");
        return false;
    }
    setKeyValue(PROFILE_KEY, info ? std::optional<nlohmann::json>(*info) : std::nullopt);
    flush();
    return true;
}

nlohmann::json SocialUserDefault::getFacebookFriendsInfo() {
    Store& social = store();
    if (!social.friendsinfo) {
        social.friendsinfo = decodeFriends(getKeyValue(FRIENDS_KEY));
    }
    return *social.friendsinfo;
}

bool SocialUserDefault::setFacebookFriendsInfo(const std::string& friendsinfo) {
    const auto decoded = decodeBounded(friendsinfo, MAX_FRIENDS_BYTES);
    // A list over the limit is refused whole, not shortened: with 1001 records nothing is stored
    // and the previous list stays.
    if (!decoded || !decoded->is_array() || decoded->size() > MAX_FRIENDS) {
        XLog::warn("SocialUserDefault: a friends list that is not a JSON array of at most", MAX_FRIENDS,
                   "records is not stored");
        return false;
    }
    setKeyValue(FRIENDS_KEY, friendsinfo);
    flush();
    return true;
}

bool SocialUserDefault::saveUserIcon(const std::string& userid, const std::string& picturedata) {
    // An empty picture text passes and is stored; an empty id does not, as its key would be the
    // bare ICON_KEY.
    if (userid.empty() || userid.size() > MAX_SID_BYTES || picturedata.size() > MAX_ICON_BYTES) {
        XLog::warn("SocialUserDefault: a picture beyond its caps is not stored");
        return false;
    }
    setAndFlush(ICON_KEY + userid, picturedata);
    return true;
}

std::optional<std::string> SocialUserDefault::getUserIcon(const std::string& userid) {
    const auto stored = getKeyValue(ICON_KEY + userid);
    if (!stored.is_string()) return std::nullopt;
    return stored.get<std::string>();
}

std::optional<std::string> SocialUserDefault::readSid(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto found = record.find("sid");
    if (found == record.end()) return std::nullopt;
    std::string sid;
    if (found->is_string()) {
        sid = found->get<std::string>();
    } else if (found->is_number_integer()) {
        // A whole-number id becomes its digits, so 12345 and "12345" name the same user. Other
        // types, such as 12.5 or true, leave sid empty and are refused below.
        sid = found->dump();
    }
    if (sid.empty() || sid.size() > MAX_SID_BYTES) return std::nullopt;
    return sid;
}

void SocialUserDefault::reset() { store() = Store{}; }
