/*
 * Checks that the tables of piece animations agree with each other. A name built from a piece id
 * must lead to one batch group, and that group to one draw layer. The helper turns the group table
 * into a map from animation to group, which the case test then follows as a lookup would. The
 * colour tables are checked both for the ids they cover and for ids they must refuse.
 */
#include "script/shell/SrcPicKeyToValue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Animation name -> its batch group, built from the vocabulary's own table.
std::map<std::string, std::string> groupByAnimation() {
    std::map<std::string, std::string> groups;
    for (const auto& group : CHESS_ANIMATION_BATCH_LIST) {
        for (const auto name : group.animations) {
            // emplace keeps the first entry and returns false for a repeated name, so a name
            // listed in two groups is reported here and the map still gets completed.
            const bool fresh = groups.emplace(std::string(name), std::string(group.group)).second;
            EXPECT_TRUE(fresh) << name << " is in more than one group";
        }
    }
    return groups;
}

TEST(SrcPicKeyToValue, EveryGroupHasOneDrawLayer) {
    // A set drops repeats, so equal sizes mean that no group is given a layer twice.
    std::set<std::string_view> layered;
    for (const auto& entry : CHESS_ANIMATION_ZORDER) layered.insert(entry.group);
    ASSERT_EQ(layered.size(), CHESS_ANIMATION_ZORDER.size());
    for (const auto& group : CHESS_ANIMATION_BATCH_LIST) {
        EXPECT_TRUE(chessAnimationZorder(group.group).has_value()) << group.group;
    }
    EXPECT_EQ(chessAnimationZorder("nothing"), std::nullopt);
}

// An animation name with the batch group and draw layer it should lead to.
struct AnimationCase {
    std::string animation;
    const char* group;
    int zorder;
};

TEST(SrcPicKeyToValue, PiecesAndLooksFindTheirGroupAndLayer) {
    const auto groups = groupByAnimation();
    const AnimationCase cases[] = {
        {chessAnimationName(JEWEL_CHESS), "normal_chess", CHESSLAYER_BUBBLE},
        {chessAnimationName(COLLECT_SECOND_JEWEL), "normal_chess", 5},
        {chessAnimationName(1007), "normal_chess", 5},
        {chessAnimationName(CHESSID_MOUSE_MOVE), "normal_chess", 5},
        {std::string(CHOCOLATE_MAKER), "normal_chess", 5},
        {std::string(DROP_HOLE_ANIMATION_NAME), "normal_chess", 5},
        {boomAnimationName(1003), "boom", 6},
        {boomAnimationName(1002), "boom", 6},
        {gingerStandAnimationName(1006), "gingermanNormal", 6},
        {gingerClimbAnimationName(1001), "gingermanClimb", 6},
        {std::string(TRANSPORT_RECEIVER_ANIMATION_NAME), "transport", 6},
        {std::string(SPECIAL_MATRIX_ANIMATION_NAME), "chessEffect", 8},
        {chessAnimationName(CHESSID_LOCK), "lock", 7},
        {chessAnimationName(CHESSID_RAND_CHANGE), "randomChange", 1},
        {chessAnimationName(CHESSID_GINGERBREAD), "special_task_fly_icon", 8},
        {std::string(SWALLOW_ANIMATION_NAME), "swallow_chess", 8},
    };
    // The layer is looked up through the group just found, not through the animation name: 1006 in
    // its standing look leads to gingermanNormal, and that to 6. Plain numbers in the table also
    // pin the values behind the layer constants.
    for (const auto& c : cases) {
        const auto found = groups.find(c.animation);
        // Must stop the test on a miss, because the iterator is dereferenced next.
        ASSERT_NE(found, groups.end()) << c.animation;
        EXPECT_EQ(found->second, c.group) << c.animation;
        EXPECT_EQ(chessAnimationZorder(found->second), c.zorder) << c.animation;
    }
}

TEST(SrcPicKeyToValue, ColourTablesCoverTheSixColoursOnly) {
    for (const int colour : ChessList) {
        EXPECT_TRUE(bubbleColor(colour).has_value()) << colour;
        // All six colours share one frame.
        EXPECT_EQ(removeLineFrame(colour), "caitiao1001.png") << colour;
    }
    // 1007 has a piece animation in the normal_chess group but is no colour, so having an
    // animation does not imply an entry here.
    for (const int other : {1007, CHESSID_MOUSE, CHESSID_ICE, 0}) {
        EXPECT_FALSE(bubbleColor(other).has_value()) << other;
        EXPECT_FALSE(removeLineFrame(other).has_value()) << other;
    }
    EXPECT_EQ(GreenColor.chessId, 1004);
    EXPECT_EQ(bubbleColor(1002)->r, 244);
    EXPECT_EQ(swallowBottomFrameName(), "7000.png");
}

}  // namespace
