/*
 * Holds the installed social layer and falls back to one that supplies no pictures, so callers
 * need no null check on the instance.
 */
#include "script/meta/MapSocial.h"

namespace {

class NoSocial : public MapSocial {
public:
    platform::NodePtr createFriendsGroup() override { return nullptr; }
    void setFriends(const platform::NodePtr&, int) override {}
    platform::NodePtr createSelfIcon() override { return nullptr; }
    void showSelfPhoto(const platform::NodePtr&) override {}
    void refresh() override {}
};

std::shared_ptr<MapSocial>& installed()
{
    static auto* social = new std::shared_ptr<MapSocial>;
    return *social;
}

}  // namespace

MapSocial& MapSocial::instance()
{
    static NoSocial none;
    // Chosen at each call, so a reference obtained earlier does not follow a later install.
    return installed() ? *installed() : none;
}

void MapSocial::install(std::shared_ptr<MapSocial> social) { installed() = std::move(social); }
