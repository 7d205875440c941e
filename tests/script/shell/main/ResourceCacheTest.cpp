/*
 * Checks how Helper builds and hands out the sprite batches for piece animations, and which
 * texture format its loading routines leave behind. A counting loader replaces the real one, so
 * the tests can tell a cached batch from a second load. Lookups go from an animation name to its
 * group, and from there to the shared batch and its draw layer.
 */
#include "script/shell/Helper.h"

#include "ShellTestSupport.h"
#include "engine/ScriptError.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/Texture.h"
#include "script/shell/SrcPicKeyToValue.h"
#include "platform/services/FileUtils.h"

#include <map>
#include <set>

namespace {

// Hands out one fresh batch per set file and counts the loads.
class ResourceCacheTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Helper::setBatchLoader([this](const std::string& setFile) {
            ++loads[setFile];
            // A new batch per call makes pointer identity meaningful: two names have the same
            // pointer only if they came from the same load.
            return platform::SpriteBatchNode::createWithTexture(platform::Texture::createBlank(1, 1));
        });
    }

    std::map<std::string, int> loads;
};

TEST_F(ResourceCacheTest, BatchesAreBuiltOnceOnePerGroup) {
    // The first call builds the batches; the second must return the same container, which the
    // address comparison and the load counts of 1 confirm.
    const auto& batches = Helper::getChessBatches();
    EXPECT_EQ(&Helper::getChessBatches(), &batches);
    EXPECT_EQ(loads.size(), CHESS_ANIMATION_BATCH_LIST.size());
    for (const auto& [file, count] : loads) EXPECT_EQ(count, 1) << file;
    EXPECT_EQ(loads.count("boom.a2"), 1u);

    std::set<platform::SpriteBatchNode*> distinct;
    for (const auto& group : CHESS_ANIMATION_BATCH_LIST) {
        const auto first = Helper::chessBatch(group.animations.front());
        ASSERT_TRUE(first.has_value()) << group.group;
        // Gathers one pointer per group; if two groups shared a batch, the set would end up
        // smaller than the group table.
        distinct.insert(first->batch.get());
        for (const auto name : group.animations) {
            EXPECT_EQ(Helper::chessBatch(name)->batch, first->batch) << name;
        }
    }
    EXPECT_EQ(distinct.size(), CHESS_ANIMATION_BATCH_LIST.size());
}

TEST_F(ResourceCacheTest, AnimationsFindTheirGroupsLayer) {
    const struct {
        std::string name;
        int zorder;
    } cases[] = {{"boom_1002", CHESSLAYER_BOOM}, {"1104", CHESSLAYER_BUBBLE}, {"6104", CHESSLAYER_LOCK},
                 {"6110", CHESSLAYER_RANDOM_CHANGE}, {"removeRow", CHESSLAYER_TOP}};
    for (const auto& c : cases) {
        const auto batch = Helper::chessBatch(c.name);
        ASSERT_TRUE(batch.has_value()) << c.name;
        EXPECT_EQ(batch->zorder, c.zorder) << c.name;
    }
    // An unknown name gives an empty result instead of an error.
    EXPECT_EQ(Helper::chessBatch("9999"), std::nullopt);
}

TEST_F(ResourceCacheTest, SheetLoadingEndsOnTheDefaultFormat) {
    // A format that neither routine ends on, so the values checked afterwards cannot be left over
    // from before.
    platform::Texture::setDefaultPixelFormat(platform::PixelFormat::RGB565);
    Helper::cacheResource();
    EXPECT_EQ(platform::Texture::getDefaultPixelFormat(), Helper::DefaultPixelFormat);
    platform::Texture::setDefaultPixelFormat(platform::PixelFormat::RGB565);
    Helper::cacheMapResources();
    EXPECT_EQ(platform::Texture::getDefaultPixelFormat(), platform::PixelFormat::RGBA4444);
}

TEST_F(ResourceCacheTest, MapTripKeepsTheAnimationListAndBuildsTheBatches) {
    EXPECT_EQ(Helper::getMapAnimationConfig(), nullptr);
    Helper::cacheMapResources();
    ASSERT_NE(Helper::getMapAnimationConfig(), nullptr);
    EXPECT_EQ((*Helper::getMapAnimationConfig())[1]["res"], "mapWindmill");
    EXPECT_EQ(loads.size(), CHESS_ANIMATION_BATCH_LIST.size());
    // After two trips the load count for one set file is still 1.
    Helper::cacheMapResources();  // a second trip reuses the batches
    EXPECT_EQ(loads["normal_chess.a2"], 1);
}

TEST_F(ResourceCacheTest, MissingMapAnimationListStopsTheTrip) {
    // Points packaged reads at the writable folder, where there is no animation list. The trip
    // then throws before it stores a list or loads a batch, so a failed trip leaves both
    // untouched.
    platform::FileUtils::instance().setResourceRoot(writable.string() + "/");
    EXPECT_THROW(Helper::cacheMapResources(), ScriptError);
    EXPECT_EQ(Helper::getMapAnimationConfig(), nullptr);
    EXPECT_TRUE(loads.empty());
}

}  // namespace
