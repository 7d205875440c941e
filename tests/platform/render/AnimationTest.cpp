#include "AssetFolder.h"
#include "RenderFixture.h"

#include "platform/core/CallbackGuard.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/TextureCache.h"

#include <cmath>

namespace platform::testing {
namespace {

// A set "strip" of three 10 x 10 frames (red, green, blue) at 10 fps, shown 20 x 20.
class AnimationTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    TexturePtr sheet = solid(30, 10, kRed);
    paint(sheet, SDL_Rect{10, 0, 10, 10}, kGreen);
    paint(sheet, SDL_Rect{20, 0, 10, 10}, kBlue);
    assets_.writePng("strip.png", sheet->getSurface());
    assets_.write("strip.json", frameTable({"strip_1.png", "strip_2.png", "strip_3.png"}));
    Director::instance().reset();
    Director::instance().useSimulatedClock();
    Director::instance().runWithScene(scene_);
  }
  void TearDown() override {
    Director::instance().reset();
    AnimationCache::instance().removeAll();
    TextureCache::instance().removeAllTextures();
  }

  static std::string frameTable(const std::vector<std::string>& names) {
    nlohmann::json frames = nlohmann::json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
      frames.push_back({{"filename", names[i]}, {"frame", {{"x", 10 * i}, {"y", 0}, {"w", 10}, {"h", 10}}}, {"rotated", true}});
    }
    return nlohmann::json{{"frames", frames}}.dump();
  }

  void writeSet(const std::string& extra = "") {
    assets_.write("strip.a2", R"({"file": "strip", "animations": [{"name": "strip", "framecount": 3, "fps": 10,
        "width": 20, "height": 20)" + extra + "}]}");
    ASSERT_TRUE(AnimationCache::instance().loadFile("strip.a2"));
  }

  AnimationSpritePtr play(bool loop, int* completions) {
    AnimationSpritePtr sprite = AnimationSprite::create();
    EXPECT_TRUE(sprite->setAnimation("strip", loop, false));
    sprite->setCompleteCallback([completions] { ++*completions; });
    sprite->setPosition(50, 50);
    scene_->addChild(sprite);
    sprite->run();
    return sprite;
  }

  AssetFolder assets_;
};

TEST_F(AnimationTest, RegistersFramesUnrotatedWithDisplaySize) {
  writeSet();
  AnimationPtr animation = AnimationCache::instance().getAnimation("strip");
  ASSERT_TRUE(animation);
  ASSERT_EQ(animation->getFrames().size(), 3u);
  EXPECT_FALSE(animation->getFrames()[0]->isRotated());
  EXPECT_EQ(animation->getFrames()[2]->getRect(), (Rect{20, 0, 10, 10}));
  EXPECT_DOUBLE_EQ(animation->getDuration(), 0.3);
  EXPECT_EQ(animation->getLoops(), -1);
  EXPECT_TRUE(AnimationCache::instance().setAnimationFps("strip", 20));
  EXPECT_DOUBLE_EQ(animation->getDuration(), 0.15);
}

TEST_F(AnimationTest, MissingFrameOrFilesRegisterNothing) {
  assets_.write("four.a2", R"({"file": "strip", "animations": [{"name": "ok", "framecount": 3, "fps": 10},
      {"name": "four", "framecount": 4, "fps": 10}]})");
  assets_.write("nosheet.a2", R"({"file": "absent", "animations": [{"name": "x", "framecount": 1, "fps": 10}]})");
  assets_.write("broken.a2", R"({"file": )");
  for (const char* file : {"four.a2", "nosheet.a2", "broken.a2", "absent.a2"}) {
    EXPECT_FALSE(AnimationCache::instance().loadFile(file)) << file;
  }
  EXPECT_FALSE(AnimationCache::instance().getAnimation("ok"));
}

TEST_F(AnimationTest, RunsItsFramesAtItsFpsAndCallsBackOnce) {
  writeSet();
  int completions = 0;
  AnimationSpritePtr sprite = play(false, &completions);
  EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
  const std::vector<std::pair<double, int>> timeline{{0.05, 0}, {0.1, 1}, {0.1, 2}};
  for (auto [dt, frame] : timeline) {
    Director::instance().step(dt);
    EXPECT_EQ(sprite->getCurrentFrameIndex(), frame) << Director::instance().now();
  }
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kBlue));
  EXPECT_EQ(completions, 0);
  Director::instance().step(0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sprite->isPlaying());
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 0);
  Director::instance().runFor(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, LoopingRunsItsShowTimeThenEnds) {
  writeSet(R"(, "showtime": 0.35)");  // floor(0.35 / 0.3) + 1 = 2 runs
  int completions = 0;
  AnimationSpritePtr sprite = play(true, &completions);
  Director::instance().runFor(0.45);
  EXPECT_TRUE(sprite->isPlaying());
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 1);
  Director::instance().runFor(0.2);
  EXPECT_FALSE(sprite->isPlaying());
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, EndlessLoopNeverCallsBack) {
  writeSet();
  int completions = 0;
  AnimationSpritePtr sprite = play(true, &completions);
  Director::instance().runFor(5);
  EXPECT_TRUE(sprite->isPlaying());
  EXPECT_EQ(completions, 0);
}

// Stepped at the game's rate, a looping play shows at every step the frame its running sum of
// steps gives, frame ends that fall exactly on a step included; a frame set from outside between
// two of its changes is put right at the next step, as is the animation's new display size, and a
// cycle set mid-frame applies at once.
TEST_F(AnimationTest, EveryStepShowsTheFrameItsRunningTimeGives) {
  writeSet();
  int completions = 0;
  AnimationSpritePtr sprite = play(true, &completions);
  const AnimationPtr animation = AnimationCache::instance().getAnimation("strip");
  const double delay = animation->getDelayPerUnit();
  double elapsed = 0;
  for (int step = 1; step <= 200; ++step) {
    Director::instance().step(1.0 / 60);
    elapsed += 1.0 / 60;
    while (elapsed >= animation->getDuration()) elapsed -= animation->getDuration();
    ASSERT_EQ(sprite->getCurrentFrameIndex(), static_cast<int>(std::floor(elapsed / delay))) << "step " << step;
  }
  const int shown = sprite->getCurrentFrameIndex();
  sprite->setSpriteFrame(animation->getFrames()[static_cast<std::size_t>((shown + 1) % 3)]);
  sprite->setContentSize(Size{5, 5});
  Director::instance().step(1.0 / 60);
  EXPECT_EQ(sprite->getSpriteFrame(), animation->getFrames()[static_cast<std::size_t>(sprite->getCurrentFrameIndex())]);
  EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
  animation->setDisplaySize(Size{30, 30});
  Director::instance().step(1.0 / 60);
  EXPECT_EQ(sprite->getContentSize(), (Size{30, 30})) << "a new display size shows at the next step";
  sprite->setCycle(1, 10);
  Director::instance().step(0.31);  // past the one pass, in its rest
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 0);
}

// Between draws only the picture's place is kept; a new animation takes the old one's picture
// while the old animation still lives, then shows its own first frame. The picture waiting is the
// old first frame, so that showing the new first frame has to compare the two.
TEST_F(AnimationTest, AnotherAnimationReplacesAPictureNotYetDrawn) {
  writeSet();
  int completions = 0;
  AnimationSpritePtr sprite = play(true, &completions);
  Director::instance().step(0.15);
  Director::instance().step(0.2);  // round to the first frame again, undrawn
  ASSERT_EQ(sprite->getCurrentFrameIndex(), 0);
  AnimationCache::instance().removeAll();  // the sprite holds the last reference to its animation
  ASSERT_TRUE(AnimationCache::instance().loadFile("strip.a2"));
  const AnimationPtr fresh = AnimationCache::instance().getAnimation("strip");
  ASSERT_TRUE(sprite->setAnimation("strip", true, true));
  EXPECT_EQ(sprite->getSpriteFrame(), fresh->getFrames()[0]);
  Director::instance().step(0.15);
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kGreen));
}

// Between reckonings the picture drawn is the one the running time gives; time spent off the
// scene does not count, and a frame set from outside shows until the next step.
TEST_F(AnimationTest, TheDrawnFrameFollowsTheTimeOnTheSceneOnly) {
  writeSet();
  int completions = 0;
  AnimationSpritePtr sprite = play(true, &completions);
  Director::instance().step(0.05);
  Director::instance().step(0.1);  // 0.15 s: the second frame, never asked for
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kGreen));
  sprite->removeFromParent(false);
  Director::instance().step(0.5);
  scene_->addChild(sprite);
  Director::instance().step(0.1);  // 0.25 s on the scene: the third frame
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kBlue));
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 2);
  Director::instance().step(0.1);
  Director::instance().step(0.1);  // 0.15 s into the next run, unasked again
  const AnimationPtr animation = AnimationCache::instance().getAnimation("strip");
  sprite->setSpriteFrame(animation->getFrames()[2]);
  EXPECT_EQ(sprite->getSpriteFrame(), animation->getFrames()[2]) << "a frame set from outside shows until the next step";
  Director::instance().step(0.01);
  EXPECT_EQ(sprite->getSpriteFrame(), animation->getFrames()[1]);
}

// Two passes of 0.3 s, then 0.5 s of rest on the first frame, then again, for ever.
TEST_F(AnimationTest, CyclePlaysItsPassesRestsAndStartsAgain) {
  writeSet();
  int completions = 0;
  AnimationSpritePtr sprite = AnimationSprite::create();
  ASSERT_TRUE(sprite->setAnimation("strip", true, false));
  sprite->setCompleteCallback([&completions] { ++completions; });
  sprite->setCycle(2, 0.5);
  scene_->addChild(sprite);
  sprite->run();
  const std::vector<std::pair<double, int>> timeline{
      {0.05, 0}, {0.1, 1}, {0.1, 2}, {0.1, 0}, {0.1, 1}, {0.1, 2},  // two passes end at 0.6
      {0.1, 0}, {0.3, 0},                                            // resting until 1.1
      {0.2, 0}, {0.1, 1}, {0.1, 2}};                                 // and again
  for (auto [dt, frame] : timeline) {
    Director::instance().step(dt);
    EXPECT_EQ(sprite->getCurrentFrameIndex(), frame) << Director::instance().now();
  }
  Director::instance().runFor(10);
  EXPECT_TRUE(sprite->isPlaying());
  EXPECT_EQ(completions, 0);
  // A new animation forgets the cycle: a looping play then uses the animation's own count.
  ASSERT_TRUE(sprite->setAnimation("strip", false, true));
  Director::instance().runFor(0.35);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, NotRunningShowsTheFirstFrameAndStopGoesBack) {
  writeSet();
  AnimationSpritePtr sprite = AnimationSprite::create();
  EXPECT_FALSE(sprite->setAnimation("missing", false, true));
  ASSERT_TRUE(sprite->setAnimation("strip", false, false));
  scene_->addChild(sprite);
  Director::instance().runFor(0.25);
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 0);
  sprite->run();
  Director::instance().runFor(0.15);
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 1);
  sprite->stop();
  EXPECT_EQ(sprite->getCurrentFrameIndex(), 0);
  EXPECT_DOUBLE_EQ(sprite->getDuration(), 0.3);
}

TEST_F(AnimationTest, ThrowingCallbackIsContained) {
  writeSet();
  int handled = 0;
  setCallbackErrorHandler([&](std::exception_ptr) { ++handled; });
  AnimationSpritePtr sprite = AnimationSprite::create();
  sprite->setAnimation("strip", false, true);
  sprite->setCompleteCallback([] { throw std::runtime_error("boom"); });
  scene_->addChild(sprite);
  Director::instance().runFor(0.5);
  setCallbackErrorHandler({});
  EXPECT_EQ(handled, 1);
}

}  // namespace
}  // namespace platform::testing
