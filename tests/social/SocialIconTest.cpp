/*
 * Checks the framed friend pictures on a level button and in the rank strip. The set-up registers
 * three places by name, a group takes its icons' positions from them, and setFriends then decides
 * which icons show and with which cached texture. The tests compare sizes on screen, since neither
 * a new texture nor a new frame may change them.
 */
#include "SocialScreens.h"

#include "engine/ui/CommonPlacement.h"
#include "social/SocialIcon.h"
#include "social/SocialIconGroup.h"

namespace {

// The framed pictures against the strip's templates and three picture places of a level button.
class SocialPictures : public SocialScreenTest {
protected:
    // The places must be registered before a group is created, because the group finds them by
    // name. Steps of 90 give each a position of its own, so an icon in the wrong place is noticed.
    void SetUp() override {
        SocialScreenTest::SetUp();
        for (int i = 1; i <= 3; ++i) {
            auto holder = platform::Node::create();
            holder->setContentSize({80 * scale(), 80 * scale()});
            holder->setPosition(i * 90 * scale(), 40 * scale());
            NamedObjects::instance().registerName("SocialIcon_" + std::to_string(i), holder);
            holders.push_back(holder);
        }
    }

    static std::vector<nlohmann::json> friends(std::initializer_list<const char*> sids) {
        std::vector<nlohmann::json> list;
        for (const char* sid : sids) list.push_back({{"sid", sid}, {"maxlevel", 4}, {"score", 1}});
        return list;
    }

    std::vector<platform::NodePtr> holders;
};

TEST_F(SocialPictures, AGroupShowsTheFirstFriendsInOrderAndHidesTheRest) {
    for (const char* sid : {"a", "b", "c", "d", "e"}) {
        // Each friend gets a separate texture object, so comparing pointers later tells whose
        // picture an icon shows.
        SocialHelper::SetSocialIconTexture(sid, platform::Texture::createBlank(5, 5));
    }
    SocialIconGroup group = SocialIconGroup::createForLevelButton();
    ASSERT_EQ(group.child().size(), 3u);
    group.setParent(layer);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(group.child()[i]->getPosition(), holders[i]->getPosition());

    group.setFriends(friends({"a", "b", "c", "d", "e"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(group.child()[i]->isVisible());
        // Adding i to 'a' gives the ids a, b and c, so the third icon must hold the texture of
        // "c".
        EXPECT_EQ(group.child()[i]->picture()->getTexture(), SocialHelper::GetSocialIconTexture(std::string(1, 'a' + i)));
    }
    // Fewer friends than before must hide the icons left over from the longer list.
    group.setFriends(friends({"e"}));
    EXPECT_TRUE(group.child()[0]->isVisible());
    EXPECT_FALSE(group.child()[1]->isVisible());
    group.setFriends({});
    for (const auto& icon : group.child()) EXPECT_FALSE(icon->isVisible());
}

TEST_F(SocialPictures, APictureArrivingLaterShowsAtTheRememberedSize) {
    SocialIconGroup group = SocialIconGroup::createForLevelButton();
    group.setFriends(friends({"late"}));
    const auto& icon = group.child()[0];
    EXPECT_TRUE(icon->frame()->isVisible());
    EXPECT_TRUE(icon->background()->isVisible());
    EXPECT_FALSE(icon->picture()->isVisible());
    // The size is read while the picture is still hidden and has no friend's texture, so it is the
    // size that the later picture must take.
    const platform::Size remembered = Common::getSpriteSize(*icon->picture());

    // 300 by 200 differs in shape from a square, so a picture shown at its own size or proportions
    // would fail the checks below.
    SocialHelper::SetSocialIconTexture("late", platform::Texture::createBlank(300, 200));
    group.setFriends(friends({"late"}));
    EXPECT_TRUE(icon->picture()->isVisible());
    const platform::Size shown = Common::getSpriteSize(*icon->picture());
    EXPECT_NEAR(shown.width, remembered.width, 0.01);
    EXPECT_NEAR(shown.height, remembered.height, 0.01);
}

TEST_F(SocialPictures, AStripPictureTakesTheVirtualFrameAtTheSameSizeAndBack) {
    const auto icon = RankDialog::create().rankIconList().at(0)->icon();
    const platform::Size size = Common::getSpriteSize(*icon->frame());
    const auto frameOf = [](const char* name) {
        return std::dynamic_pointer_cast<platform::Sprite>(NamedObjects::instance().getObjectByName(name))->getSpriteFrame();
    };
    // Going to the virtual frame, back and there again compares each size with the first one, so
    // an error that grows with each change would show.
    for (const bool isVirtual : {true, false, true}) {
        SocialIcon::setIconFrame(*icon, isVirtual);
        EXPECT_EQ(icon->frame()->getSpriteFrame(), frameOf(isVirtual ? SocialIcon::VIRTUAL_FRAME : SocialIcon::FRAME));
        const platform::Size shown = Common::getSpriteSize(*icon->frame());
        EXPECT_NEAR(shown.width, size.width, 0.01);
        EXPECT_NEAR(shown.height, size.height, 0.01);
    }
}

}  // namespace
