#pragma once

#include "platform/core/Node.h"
#include "social/SocialIcon.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// The row of friends' pictures beside one level button: "SocialIconNumber" icons (3 when the
// tuning gives none), each the size of "SocialIcon_1" and placed where "SocialIcon_" + its number is.
class SocialIconGroup {
public:
    static constexpr const char* HOLDER = "SocialIcon_";

    static SocialIconGroup createForLevelButton();

    // Adds every icon to the parent at its own draw order.
    void setParent(const platform::NodePtr& parent);
    void hideAll();
    // Shows the first friends of the list, in order, one per icon, with the cached picture of each
    // friend's "sid" (the empty frame when none is cached); the other icons are hidden.
    void setFriends(const std::vector<nlohmann::json>& friends);

    const std::vector<std::shared_ptr<SocialIcon>>& child() const { return child_; }

private:
    std::vector<std::shared_ptr<SocialIcon>> child_;
};
