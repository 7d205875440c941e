/*
 * Connects the world map with the social layer in both directions. The map gets its friends groups
 * and the player's icon as plain nodes and hands them back here to be filled, while the installed
 * hooks let SocialHelper refresh the map.
 */
#include "social/SocialMap.h"

#include "script/meta/Map.h"
#include "social/LevelButtonFriends.h"
#include "social/Social.h"
#include "social/SocialAndroid.h"
#include "social/SocialHelper.h"
#include "social/SocialIcon.h"
#include "social/SocialUserDefault.h"

namespace {
constexpr const char* SELF_HOLDER = "PlayerSelfIcon";
}  // namespace

platform::NodePtr SocialMap::createFriendsGroup() { return LevelButtonFriends::create(); }

void SocialMap::setFriends(const platform::NodePtr& group, int level) {
    // A null node or one of another type fails the cast and is ignored.
    if (auto friends = std::dynamic_pointer_cast<LevelButtonFriends>(group)) friends->showLevel(level);
}

platform::NodePtr SocialMap::createSelfIcon() { return SocialIcon::createForLevelButton(SELF_HOLDER, true); }

void SocialMap::showSelfPhoto(const platform::NodePtr& icon) {
    auto self = std::dynamic_pointer_cast<SocialIcon>(icon);
    if (!self) return;
    const auto sid = SocialUserDefault::getFacebookId();
    self->setPicture(sid ? SocialHelper::GetSocialIconTexture(*sid) : nullptr);
}

void SocialMap::refresh() {
    if (Social::isFacebookLogin() && Social::isNetworkConnect()) SocialAndroid::host().requestPlayerInfo();
    // Asks at once with the id already stored; it does not wait for the profile requested above.
    SocialHelper::updatePlayerMaxLevel();
}

void SocialMap::installMapHooks() {
    // The hooks look the map up at each call and hold no pointer to it, so they do nothing while
    // no map exists.
    SocialHelper::setMapHooks({[] {
                                   if (auto map = Map::instance()) map->updateFriendsMaxLevelInfo();
                               },
                               [] {
                                   if (auto map = Map::instance()) map->hightLightButton();
                               }});
}
