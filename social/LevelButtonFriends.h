#pragma once

#include "engine/NodeExtend.h"
#include "platform/core/Node.h"
#include "social/SocialIconGroup.h"

#include <memory>

// The friends' pictures beside one level button, as one node the map puts into the button's
// friends' container: the friends whose highest level is that button's, the best score first.
class LevelButtonFriends : public NodeExtend<platform::Node> {
public:
    static std::shared_ptr<LevelButtonFriends> create();

    void showLevel(int level);

    const SocialIconGroup& group() const { return group_; }

private:
    SocialIconGroup group_;
};
