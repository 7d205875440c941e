#pragma once

#include "script/meta/MapSocial.h"

// The map's social side: friends' pictures on the level buttons, the player's photo beside the
// highlighted level, and at every entry the profile (while logged in and online) and the friends'
// highest levels.
class SocialMap : public MapSocial {
public:
    platform::NodePtr createFriendsGroup() override;
    void setFriends(const platform::NodePtr& group, int level) override;
    platform::NodePtr createSelfIcon() override;
    void showSelfPhoto(const platform::NodePtr& icon) override;
    void refresh() override;

    // The hooks through which pictures and friends arriving later redraw the map, if it exists.
    static void installMapHooks();
};
