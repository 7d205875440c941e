/*
 * Looks up the friends for a level, orders them by score and hands them to an icon group parented
 * to this node.
 */
#include "social/LevelButtonFriends.h"

#include "social/SocialHelper.h"

#include <algorithm>

std::shared_ptr<LevelButtonFriends> LevelButtonFriends::create() {
    auto made = std::make_shared<LevelButtonFriends>();
    made->group_ = SocialIconGroup::createForLevelButton();
    made->group_.setParent(made);
    made->group_.hideAll();
    return made;
}

void LevelButtonFriends::showLevel(int level) {
    auto friends = SocialHelper::GetFriendsByLevel(level);
    // A record without a score counts as 0.0; equal scores keep the order they came in.
    const auto score = [](const nlohmann::json& record) { return record.value("score", 0.0); };
    std::stable_sort(friends.begin(), friends.end(),
                     [&](const nlohmann::json& a, const nlohmann::json& b) { return score(a) > score(b); });
    group_.setFriends(friends);
}
