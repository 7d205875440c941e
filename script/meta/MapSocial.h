#pragma once

#include "platform/core/Node.h"

#include <memory>

// What the world map shows of the social network: the friends' pictures beside each level button,
// the player's own picture beside the highlighted level, and the friends' highest levels asked for
// at every map entry. The social layer, which sits above the map, installs the real one; it calls
// back Map::updateFriendsMaxLevelInfo and Map::hightLightButton when friends or pictures arrive.
// The stand-in shows no friends and the player's picture as the frame without a photo.
class MapSocial {
public:
    virtual ~MapSocial() = default;

    // The installed one, else the stand-in.
    static MapSocial& instance();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<MapSocial> social);

    // A level button's group of friends' pictures, made once per button and put into its friends'
    // container; null for none.
    virtual platform::NodePtr createFriendsGroup() = 0;
    // The group shows the friends whose highest level is `level`, the best score first.
    virtual void setFriends(const platform::NodePtr& group, int level) = 0;
    // The player's picture, made once; null: a copy of the layout's frame "PlayerSelfIcon".
    virtual platform::NodePtr createSelfIcon() = 0;
    // At every highlight: the logged-in player's cached photo, or the frame alone.
    virtual void showSelfPhoto(const platform::NodePtr& icon) = 0;
    // At every map entry: the friends' highest levels (and the player's profile while logged in).
    virtual void refresh() = 0;
};
