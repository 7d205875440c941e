/*
 * Takes a small JSON skeleton through the parser, the data cache and a node, then plays it on a
 * simulated clock and checks the bones' position, rotation and opacity. make() stores the parsed
 * data under a key, has a node load it by that key and adds the node to the running scene, so
 * running the Director advances playback. The Director and the cache are shared, so teardown
 * clears both. The last test calls the parser directly with bad input.
 */
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/SkeletonDataCache.h"
#include "platform/render/SkeletonNode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using nlohmann::json;

// Playback runs at 60 frames a second, so "walk" lasts one second. Key positions add to the bone's
// own: body starts at x 10 and stands at 10 + 15 = 25 on frame 15. The arm is listed before its
// parent, so loading must not depend on bone order.
json skeleton(bool loop) {
  return json::parse(R"({"name": "hero", "scale": 2, "bones": [
      {"name": "arm", "parent": "body", "x": 5},
      {"name": "body", "x": 10, "y": 0}],
    "movements": [{"name": "walk", "duration": 60, "loop": )" + std::string(loop ? "true" : "false") + R"(,
      "bones": {"body": [{"frame": 0, "x": 0}, {"frame": 60, "x": 60}],
                "arm": [{"frame": 0, "rotation": 0, "opacity": 255}, {"frame": 30, "rotation": 90, "opacity": 0}]}},
      {"name": "idle"}]})");
}

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    Director::instance().useSimulatedClock();
    scene_ = Scene::create();
    Director::instance().runWithScene(scene_);
  }
  void TearDown() override {
    Director::instance().reset();
    SkeletonDataCache::instance().removeAll();
  }

  SkeletonNodePtr make(bool loop) {
    // The parse result is dereferenced at once, so skeleton() has to stay valid input.
    SkeletonDataCache::instance().addData("hero", *SkeletonData::fromJson(skeleton(loop)));
    SkeletonNodePtr node = SkeletonNode::create();
    EXPECT_TRUE(node->setAnimationData("hero"));
    scene_->addChild(node);
    return node;
  }

  ScenePtr scene_;
};

TEST_F(SkeletonTest, BonesNestAndMovementsAreListed) {
  SkeletonNodePtr node = make(true);
  EXPECT_EQ(node->getAuthoringScale(), 2);
  EXPECT_EQ(node->getMovements(), (std::vector<std::string>{"walk", "idle"}));
  ASSERT_TRUE(node->getBone("arm"));
  EXPECT_EQ(node->getBone("arm")->getParent(), node->getBone("body").get());
  EXPECT_FALSE(node->setAnimationData("nobody"));
  EXPECT_FALSE(node->play("run"));
  // There are two movements, so 1 is the last valid index.
  EXPECT_FALSE(node->playWithIndex(2));
}

TEST_F(SkeletonTest, KeyframesInterpolateOnTheClock) {
  SkeletonNodePtr node = make(true);
  ASSERT_TRUE(node->play("walk"));
  Director::instance().runFor(0.25);  // frame 15
  // The tolerance leaves room for about half a frame of clock rounding.
  EXPECT_NEAR(node->getBone("body")->getPositionX(), 25, 0.6);
  EXPECT_NEAR(node->getBone("arm")->getRotation(), 45, 1.5);
  EXPECT_NEAR(node->getBone("arm")->getOpacity(), 127, 4);
  // At double speed the next 0.25 s covers 30 frames, from 15 to 45.
  node->setSpeedScale(2);
  Director::instance().runFor(0.25);  // frame 45
  EXPECT_NEAR(node->getBone("body")->getPositionX(), 55, 0.6);
  EXPECT_NEAR(node->getBone("arm")->getRotation(), 90, 0.01);  // held after its last key
}

TEST_F(SkeletonTest, LoopWrapsAndPauseHolds) {
  SkeletonNodePtr node = make(true);
  node->play("walk");
  // 1.25 s is 75 frames, which wraps to 15 in a 60-frame loop.
  Director::instance().runFor(1.25);
  EXPECT_NEAR(node->getCurrentFrame(), 15, 0.6);
  node->pause();
  Director::instance().runFor(1);
  EXPECT_NEAR(node->getCurrentFrame(), 15, 0.6);
  node->resume();
  // Adds 15 frames to the held 15; the paused second must not count.
  Director::instance().runFor(0.25);
  EXPECT_NEAR(node->getCurrentFrame(), 30, 0.6);
  ASSERT_TRUE(node->gotoAndPause(10));
  EXPECT_FALSE(node->isPlaying());
  // The pose for frame 10, x 10 + 10, is expected at once, without a clock step.
  EXPECT_NEAR(node->getBone("body")->getPositionX(), 20, 0.01);
}

TEST_F(SkeletonTest, OneShotStopsOnItsLastFrameAndCallsBackOnce) {
  SkeletonNodePtr node = make(false);
  std::vector<std::string> ended;
  node->setMovementEndCallback([&](const std::string& name) { ended.push_back(name); });
  node->play("walk");
  // Runs a second past the end, so a repeated callback would show up as a second entry.
  Director::instance().runFor(2);
  EXPECT_EQ(ended, std::vector<std::string>{"walk"});
  EXPECT_FALSE(node->isPlaying());
  EXPECT_NEAR(node->getBone("body")->getPositionX(), 70, 0.01);
  node->stop();
  // Stopping takes the bone back to its own x of 10, from 70 on the last frame.
  EXPECT_NEAR(node->getBone("body")->getPositionX(), 10, 0.01);
}

TEST(SkeletonDataTest, BadSkeletonsAreNoValue) {
  // In order: a root that is not an object, no name, zero scale, a duplicate bone, an unknown
  // parent, a parent cycle, a text coordinate, and a movement that names an unknown bone. Each
  // string must still be well-formed JSON, or json::parse would throw first.
  for (const char* bad : {R"([])", R"({"bones": []})", R"({"name": "a", "scale": 0})",
                          R"({"name": "a", "bones": [{"name": "x"}, {"name": "x"}]})",
                          R"({"name": "a", "bones": [{"name": "x", "parent": "y"}]})",
                          R"({"name": "a", "bones": [{"name": "x", "parent": "y"}, {"name": "y", "parent": "x"}]})",
                          R"({"name": "a", "bones": [{"name": "x", "x": "left"}]})",
                          R"({"name": "a", "movements": [{"name": "m", "bones": {"ghost": []}}]})"}) {
    EXPECT_FALSE(SkeletonData::fromJson(json::parse(bad))) << bad;
  }
}

}  // namespace
}  // namespace platform
