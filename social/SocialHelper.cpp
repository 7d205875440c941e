/*
 * Turns the social answers into game updates: score uploads, cached pictures, friends' levels on
 * the map and a refreshed rank strip. The callbacks form a chain in which the friends list is
 * uploaded first, and the success of that upload asks for the highest levels. Results are kept in
 * one shared state that the map and the icons read, and the map is reached only through the
 * installed hooks.
 */
#include "social/SocialHelper.h"

#include "script/meta/ConnectFailedDialog.h"
#include "script/meta/ConnectingNode.h"
#include "script/shell/ShieldLayer.h"
#include "social/RankDialog.h"
#include "social/Social.h"
#include "social/UpdateMaskScore.h"

namespace {

struct State {
    std::map<std::string, platform::TexturePtr> IconTextureCache;
    nlohmann::json friendsMaxLevelInfo = nlohmann::json::array();
    SocialHelper::MapHooks map;
};

State& state() {
    static State social;
    return social;
}

// Null for a strip that exists but is not shown, so callers skip work on a hidden one.
RankDialog* shownRankDialog() {
    RankDialog* strip = RankDialog::instance();
    return strip && strip->isShown() ? strip : nullptr;
}

void refreshMapFriends() {
    if (state().map.updateFriendsMaxLevelInfo) state().map.updateFriendsMaxLevelInfo();
}

}  // namespace

// Each registration replaces the previous one, so the latest caller's log-in callbacks are the
// ones that run, while the other three kinds are the same for every caller.
void SocialHelper::registerLoginCallbacks(std::function<void()> loginSuccess,
                                          std::function<void(const SocialAndroid::Reason&)> loginFail) {
    Social::registerFacebookGetPlayerInfo(GetPlayerInfoSuccess, GetPlayerInfoFailed);
    Social::registerFacebookLoginCallback(std::move(loginSuccess), std::move(loginFail));
    Social::registerFacebookGetFriends(GetFriendsSuccessCallback, GetFriendsFailCallback);
    Social::registerFacebookGetIconCallback(FacebookGetIconSuccessCallback);
}

void SocialHelper::GetPlayerInfoSuccess(const nlohmann::json&) {
    if (!Social::isFacebookLogin()) return;
    UpdateMaskScore::putUpdateScore();
    if (RankDialog* strip = shownRankDialog()) strip->UpdateRankInfo();
}

void SocialHelper::GetFriendsSuccessCallback(const nlohmann::json& friends) {
    if (!Social::isFacebookLogin()) return;
    const auto sid = Social::getPlayerFacebookId();
    if (!sid) return;
    // The lambdas drop the answer's text and the error code, since the follow-up needs only to
    // know that the upload ended.
    Social::socialPutFriends(
        *sid, friends, [](const std::string&) { PutFriendsSuccessCallback(); }, [](int) { PutFriendsFailCallback(); });
}

void SocialHelper::PutFriendsSuccessCallback() {
    // Tested again because the player may have logged out between the upload and its answer.
    if (!Social::isFacebookLogin()) return;
    updatePlayerMaxLevel();
    if (RankDialog* strip = shownRankDialog()) strip->requestRankInfo();
}

void SocialHelper::FacebookGetIconSuccessCallback(const std::string& sid, const platform::TexturePtr& texture) {
    if (!Social::isFacebookLogin()) return;
    SetSocialIconTexture(sid, texture);
    refreshMapFriends();
    if (state().map.hightLightButton) state().map.hightLightButton();
    if (RankDialog* strip = shownRankDialog()) strip->UpdateRankInfo();
}

void SocialHelper::updatePlayerMaxLevel() {
    const auto sid = Social::getPlayerFacebookId();
    if (!Social::isFacebookLogin() || !Social::isNetworkConnect() || !sid) return;
    Social::socialGetPlayerMaxLevel(*sid, GetPlayerMaxLevelSuccessCallBack, GetPlayerMaxLevelFailedCallBack);
}

void SocialHelper::GetPlayerMaxLevelSuccessCallBack(const nlohmann::json& list) {
    if (!Social::isFacebookLogin()) return;
    // The new list replaces the old one whole, so a friend absent from this answer disappears from
    // the map.
    state().friendsMaxLevelInfo = list;
    refreshMapFriends();
}

std::vector<nlohmann::json> SocialHelper::GetFriendsByLevel(int level) {
    std::vector<nlohmann::json> friends;
    for (const auto& record : state().friendsMaxLevelInfo) {
        // A record without "maxlevel" yields null, which equals no number, so it is left out. The
        // comparison is between JSON values: for level 5 the number 5 matches, the text "5" does
        // not.
        if (record.value("maxlevel", nlohmann::json()) == level) friends.push_back(record);
    }
    return friends;
}

const nlohmann::json& SocialHelper::friendsMaxLevelInfo() { return state().friendsMaxLevelInfo; }

void SocialHelper::clearFriendsMaxLevelInfo() {
    state().friendsMaxLevelInfo = nlohmann::json::array();
    refreshMapFriends();
}

void SocialHelper::SetSocialIconTexture(const std::string& sid, const platform::TexturePtr& texture) {
    // A null texture is ignored, so a picture cached earlier for this id stays.
    if (texture) state().IconTextureCache[sid] = texture;
}

platform::TexturePtr SocialHelper::GetSocialIconTexture(const std::string& sid) {
    const auto found = state().IconTextureCache.find(sid);
    return found == state().IconTextureCache.end() ? nullptr : found->second;
}

void SocialHelper::resetScoialNode() {
    // The indicator and the dialog are touched only when both exist; the shield is removed in
    // either case.
    if (ConnectingNode* connecting = ConnectingNode::instance(); connecting && ConnectFailedDialog::instance()) {
        connecting->hide();
        ConnectFailedDialog::close();
    }
    ShieldLayer::removeShieldLayer();
}

// Level 12 with the id "77" gives "MaskScoreisUpdate__12_77". The text is a save key, so changing
// its form would lose the flags already saved.
std::string SocialHelper::makeUpdateScoreSting(int level, const std::string& sid) {
    return "MaskScoreisUpdate__" + std::to_string(level) + "_" + sid;
}

std::vector<std::string> SocialHelper::splitstring(const std::string& str, const std::string& split_char) {
    std::vector<std::string> pieces;
    // An empty separator is found at every position without moving start forward, so the loop
    // would never end; the whole text is returned as one piece.
    if (split_char.empty()) return {str};
    std::size_t start = 0;
    for (std::size_t at = str.find(split_char); at != std::string::npos; at = str.find(split_char, start)) {
        pieces.push_back(str.substr(start, at - start));
        start = at + split_char.size();
    }
    // The rest after the last separator, which may be empty: "a,,b" split at "," gives "a", "",
    // "b", and "a," gives "a" and "". Text without a separator comes back as one piece.
    pieces.push_back(str.substr(start));
    return pieces;
}

std::optional<std::string> SocialHelper::resetNameString(const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    if (name->size() <= MAX_NAME_BYTES) return name;
    // The name has more than 12 bytes here, so index 9 exists. Thirteen ASCII letters keep the
    // first nine. With seven two-byte characters, byte 9 is the second half of the fifth, so the
    // cut moves back to 8 and four characters remain. With the dots the result is at most 12
    // bytes.
    std::size_t cut = SHORT_NAME_BYTES;
    // Back to the first byte of a character, so the cut never splits one.
    while (cut > 0 && (static_cast<unsigned char>((*name)[cut]) & 0xC0) == 0x80) --cut;
    return name->substr(0, cut) + "...";
}

void SocialHelper::setMapHooks(MapHooks hooks) { state().map = std::move(hooks); }

// Also drops the map hooks, so later refreshes do nothing until setMapHooks is called again.
void SocialHelper::reset() { state() = State{}; }
