/*
 * Makes the numbered icons for a level button and fills them from a friends list, taking pictures
 * from SocialHelper's cache.
 */
#include "social/SocialIconGroup.h"

#include "script/shell/GameConfig.h"
#include "social/SocialHelper.h"
#include "social/SocialLayout.h"
#include "social/SocialUserDefault.h"

SocialIconGroup SocialIconGroup::createForLevelButton() {
    SocialIconGroup group;
    const int count = GameConfig::instance().getSocialIconNumber();
    // Holder names count from 1, so a count of 3 uses "SocialIcon_1" to "SocialIcon_3"; a count of
    // zero leaves the group empty.
    for (int i = 1; i <= count; ++i) {
        auto icon = SocialIcon::createForLevelButton(std::string(HOLDER) + "1");
        icon->setPosition(SocialLayout::node(HOLDER + std::to_string(i))->getPosition());
        group.child_.push_back(std::move(icon));
    }
    return group;
}

void SocialIconGroup::setParent(const platform::NodePtr& parent) {
    for (const auto& icon : child_) {
        // Detached first, so the group can be moved from one parent to another.
        icon->removeFromParent(false);
        parent->addChild(icon, icon->getLocalZOrder());
    }
}

void SocialIconGroup::hideAll() {
    for (const auto& icon : child_) icon->setVisible(false);
}

void SocialIconGroup::setFriends(const std::vector<nlohmann::json>& friends) {
    hideAll();
    // Stops at the shorter of the two: five friends with three icons show the first three, and two
    // friends leave the third icon hidden by hideAll.
    for (std::size_t i = 0; i < friends.size() && i < child_.size(); ++i) {
        const auto sid = SocialUserDefault::readSid(friends[i]);
        child_[i]->setVisible(true);
        child_[i]->setPicture(sid ? SocialHelper::GetSocialIconTexture(*sid) : nullptr);
    }
}
