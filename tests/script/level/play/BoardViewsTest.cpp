/*
 * Exercises the board's small views one at a time on a running scene whose clock the tests move by
 * hand. Pooled views follow one path: get() hands one out, it is added to a parent, and leaving
 * that parent puts it back, which the tests see in the pool's free count. Timed views are checked
 * partway and again after their end, when they should have left by themselves or gone back to
 * their resting state. Each test starts with a fresh scene and board from the fixture.
 */
#include "script/level/play/BoardViewPool.h"
#include "script/level/play/CellAnimationView.h"
#include "script/level/play/FiveMovesFlight.h"
#include "script/shell/ShieldLayer.h"
#include "script/level/play/Lock.h"
#include "script/level/play/ParticleEffect.h"
#include "script/level/play/RayAnimationX.h"
#include "script/level/play/ScoreSprite.h"
#include "script/level/play/SwallowSprite.h"
#include "script/level/play/TransporterEnd.h"

#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "platform/services/FileUtils.h"
#include "script/board/RuleConstants.h"

#include <gtest/gtest.h>

namespace {

// A running scene with a board layer on the simulated clock, and a one-frame test animation.
class BoardViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director& director = platform::Director::instance();
        director.reset();
        // The simulated clock is chosen before the scene runs, so the timings below depend on
        // step() and runFor() and not on the speed of the machine.
        director.useSimulatedClock();
        scene = platform::Scene::create();
        director.runWithScene(scene);
        director.step(1.0 / 60);
        board = platform::Node::create();
        scene->addChild(board);
        // The ray test depends on this 8 by 4 size: its expected scales are the wanted length and
        // breadth divided by these sides.
        texture = platform::Texture::createBlank(8, 4);
        frame = platform::SpriteFrame::createWithTexture(texture);
        // Two frames of 0.1 s give an animation of 0.2 s, well within the 0.5 s the transporter
        // test waits.
        for (const char* name : {"6104", "transport1", "transport2"})
            platform::AnimationCache::instance().addAnimation(platform::Animation::create(name, {frame, frame}, 0.1));
    }
    void TearDown() override
    {
        board.reset();
        scene.reset();
        platform::Director::instance().reset();
        // The cache is shared by the whole process, so the names are taken out again and the next
        // test can add its own.
        for (const char* name : {"6104", "transport1", "transport2"})
            platform::AnimationCache::instance().removeAnimation(name);
    }
    void run(double seconds) { platform::Director::instance().runFor(seconds); }

    platform::ScenePtr scene;
    platform::NodePtr board;
    platform::TexturePtr texture;
    platform::SpriteFramePtr frame;
};

// Notes what a lock tells its host. The factories capture the host by reference, so each test
// declares it before the pool and it is destroyed after it.
class RecordingLockHost : public LockHost {
public:
    void showLockRemove(float x, float y) override { particles.push_back({x, y}); }
    void doTask(int targetId, platform::Node& view, platform::NodePtr flyIcon) override
    {
        tasks.push_back(targetId);
        // Both facts are taken during the call, because the lock's state may change later. The
        // flags start at the opposite of the expected values, so a doTask() that never came would
        // fail the test.
        iconIsTheLock = flyIcon.get() == &view;
        lockHadParent = view.getParent() != nullptr;
    }
    std::vector<platform::Vec2> particles;
    std::vector<int> tasks;
    bool iconIsTheLock = false;
    bool lockHadParent = true;
};

TEST_F(BoardViews, PoolMakesTwoMoreWhenEmptyAndTakesViewsBackWhenTheyLeave)
{
    RecordingLockHost host;
    auto pool = BoardViewPool<Lock>::create(1, [&host] { return Lock::create(host, 100, 100); });
    auto first = pool->get();
    auto second = pool->get();
    // The pool starts with one view. The second get() finds it empty and makes two more, so three
    // exist and one is spare.
    EXPECT_EQ(pool->madeCount(), 3);
    EXPECT_NE(first, second);
    board->addChild(first);
    // Leaving the parent is enough to return the view; nothing calls the pool. The spare and this
    // one make two free, and nothing new is made.
    first->removeFromParent();
    EXPECT_EQ(pool->freeCount(), 2);
    EXPECT_EQ(pool->madeCount(), 3);
}

TEST_F(BoardViews, LockBreaksWithItsParticleAndCountsOneLockUnitOffTheBoard)
{
    RecordingLockHost host;
    auto pool = BoardViewPool<Lock>::create(2, [&host] { return Lock::create(host, 100, 100); });
    auto lock = pool->get();
    EXPECT_FLOAT_EQ(lock->getContentSize().width, 95);
    board->addChild(lock);
    lock->setPosition(150, 250);
    // The lock reports its particle at its own position, and it has already left the board when
    // doTask() receives it as the flying icon. One entry in tasks is one unit for target 6104.
    // With the lock back, both of the pool's views are free.
    lock->remove();
    ASSERT_EQ(host.particles.size(), 1u);
    EXPECT_FLOAT_EQ(host.particles[0].x, 150);
    EXPECT_EQ(host.tasks, std::vector<int>{6104});
    EXPECT_TRUE(host.iconIsTheLock);
    EXPECT_FALSE(host.lockHadParent);
    EXPECT_EQ(pool->freeCount(), 2);
}

TEST_F(BoardViews, ScoreNumberShowsAtFullOpacityAndLeavesTheScoreBox)
{
    // The font is looked up through the search paths, so the assets folder is added before the
    // font source is made.
    platform::FileUtils::instance().addSearchPath(std::string(VEMKO_SOURCE_DIR) + "/assets/hd");
    auto source = StrokeTTFFont::create(false);
    auto pool = ScoreSprite::Pool::create(1, [&source] { return ScoreSprite::create(*source); });
    ScoreSprite::ScoreBox box;
    auto shown = ScoreSprite::playAnimation(*pool, *board, box, 120, 50, 60, {10, 20, 30});
    EXPECT_EQ(box.size(), 1u);
    EXPECT_EQ(shown->label()->getString(), std::optional<std::string>("120"));
    EXPECT_EQ(shown->label()->getFontColor().g, 20);
    EXPECT_EQ(shown->getLocalZOrder(), 8);
    // Stands in for a number that has faded. The same view is shown next, so playAnimation() has
    // to restore full opacity or the second number would appear faint.
    shown->setOpacity(40);
    shown->removeFromParent(true);
    EXPECT_TRUE(box.empty());
    auto again = ScoreSprite::playAnimation(*pool, *board, box, 5, 0, 0, {0, 0, 0});
    // The pool holds one view and it has come back, so the second number must be the same object.
    // It is also entered in the box afresh, having left it on removal.
    EXPECT_EQ(again, shown);
    EXPECT_EQ(again->getOpacity(), 255);
    again->removeFromParent(true);
    EXPECT_TRUE(box.empty());
}

// A direction and the rotation in degrees it should give: the picture lies along x, so a vertical
// ray is turned by 90.
struct RayCase {
    int direction;
    float rotation;
};

class Rays : public BoardViews, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, GrowToTheirFullLengthAndRemoveThemselves)
{
    // set() is given the picture by its frame name, so the frame has to be in the cache first. It
    // is removed at the end because the cache outlives the test.
    platform::SpriteFrameCache::instance().addSpriteFrame(frame, "caitiao1001.png");
    auto pool = BoardViewPool<RayAnimationX>::create(1, [] { return RayAnimationX::create(); });
    auto ray = pool->get();
    board->addChild(ray);
    // Length 1800, breadth 80 and 0.3 s. With the 8 by 4 picture the breadth needs a scale of 80 /
    // 4 = 20 from the start, while the length grows from 0 to 1800 / 8 = 225.
    ray->set(GetParam().direction, 1800, 80, 0.3, "caitiao1001.png", false);
    EXPECT_FLOAT_EQ(ray->getRotation(), GetParam().rotation);
    EXPECT_FLOAT_EQ(ray->getScaleX(), 0);
    run(0.2);
    EXPECT_GT(ray->getScaleX(), 0);
    EXPECT_FLOAT_EQ(ray->getScaleY(), 20);
    // Now 0.4 s in, past the ray's 0.3 s. It has left the board and is back in the pool, but the
    // pointer held here still shows the final scale.
    run(0.2);
    EXPECT_EQ(ray->getParent(), nullptr);
    EXPECT_FLOAT_EQ(ray->getScaleX(), 1800.0f / 8);
    EXPECT_EQ(pool->freeCount(), 1);
    platform::SpriteFrameCache::instance().removeSpriteFrameByName("caitiao1001.png");
}

INSTANTIATE_TEST_SUITE_P(Directions, Rays,
                         ::testing::Values(RayCase{RAYDIRECTION_HORIZONAL, 0}, RayCase{RAYDIRECTION_VERTICAL, 90}));

TEST_F(BoardViews, TransporterEndPlaysOnceAndShowsItsRestingPictureAgain)
{
    auto end = TransporterEnd::create(TransporterEnd::Kind::TransportReceiver, *board, 100, 100);
    board->addChild(end, end->drawLayer());
    EXPECT_EQ(end->drawLayer(), 4);
    EXPECT_FLOAT_EQ(end->offsetFromCellCentre(), 95);
    // The one-shot picture is a child of the board and not of the end itself, so it doesn't follow
    // the end's position. setViewPosition() has to move both.
    EXPECT_EQ(end->oneShot()->getParent(), board.get());
    end->setViewPosition(150, 345);
    EXPECT_FLOAT_EQ(end->oneShot()->getPositionY(), 345);
    end->showAnimation(7);
    // The resting picture and the one-shot take turns: one is hidden while the other shows, and
    // the end of the animation swaps them back.
    EXPECT_FALSE(end->resting()->isVisible());
    EXPECT_TRUE(end->oneShot()->isVisible());
    run(0.5);
    EXPECT_TRUE(end->resting()->isVisible());
    EXPECT_FALSE(end->oneShot()->isVisible());
    auto entrance = TransporterEnd::create(TransporterEnd::Kind::Transporter, *board, 100, 100);
    EXPECT_EQ(entrance->drawLayer(), 1);
    EXPECT_FLOAT_EQ(entrance->offsetFromCellCentre(), -95);
}


} // namespace

namespace {

TEST_F(BoardViews, ParticleEffectLeavesWhenItsLastParticleDiesAndIsReused)
{
    // The particle system is built from a definition in code, so no "burst.plist" has to exist for
    // this test.
    auto pool = BoardViewPool<ParticleEffect>::create(5, [] {
        return std::make_shared<ParticleEffect>(
            "burst.plist", platform::ParticleSystem::createWithDefinition(platform::ParticleSystem::explosionDefinition()));
    });
    auto effect = pool->get();
    effect->show(*board, 30, 40);
    EXPECT_EQ(effect->getParent(), board.get());
    EXPECT_EQ(effect->getLocalZOrder(), ParticleEffect::DRAW_LAYER);
    // Ten seconds is far longer than the burst lasts. The effect leaves when its particles are
    // gone, and all five views are free again.
    run(10);
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(pool->freeCount(), 5);
    // A definition that cannot be read shows nothing and leaves at once.
    auto missing = std::make_shared<ParticleEffect>("missing.plist", nullptr);
    missing->show(*board, 0, 0);
    run(0.1);
    EXPECT_EQ(missing->getParent(), nullptr);
}

} // namespace

namespace {

TEST_F(BoardViews, SwallowStageIsSizedBackToItsSquare)
{
    auto stage = SwallowSprite::create(platform::Texture::createBlank(64, 64), 100);
    EXPECT_FALSE(stage->isVisible());
    stage->showStage({{0, 0}, {20, 40}});
    EXPECT_TRUE(stage->isVisible());
    // The size on screen is the content size times the scale, and each axis needs its own scale to
    // come back to 100. A content of 20 by 40, for instance, would need 5 and 2.5.
    EXPECT_FLOAT_EQ(stage->getContentSize().width * stage->getScaleX(), 100);
    EXPECT_FLOAT_EQ(stage->getContentSize().height * stage->getScaleY(), 100);
}

} // namespace

namespace {

TEST_F(BoardViews, FiveMovesFlightShowsTheNumberWhenTheIconLands)
{
    auto root = platform::Node::create();
    scene->addChild(root);
    auto label = platform::Node::create();
    label->setPosition(500, 1800);
    root->addChild(label);
    auto center = platform::Node::create();
    auto fly = platform::Node::create();
    root->addChild(center, 31);
    root->addChild(fly, 32);
    fly->setPosition(540, 960);
    fly->setVisible(false);

    FiveMovesFlight flight;
    // Takes the icon out of the layout and makes it visible, ready to be kept until a flight. The
    // layer it had under the root, 32, is remembered and used again below.
    flight.getAddFiveMovesIcon(center, fly);
    EXPECT_EQ(fly->getParent(), nullptr);
    EXPECT_TRUE(fly->isVisible());
    int landed = 0;
    flight.boosterUpdateMoveTimes(root, *label, [&landed] { ++landed; });
    EXPECT_EQ(fly->getParent(), root.get());
    EXPECT_EQ(fly->getLocalZOrder(), 32);
    EXPECT_TRUE(ShieldLayer::isUp());
    // The two runs bracket the landing between 0.65 s and 0.75 s. Until then the shield is up and
    // the callback has not run, so the number can't change before the icon arrives.
    run(0.65);
    EXPECT_EQ(landed, 0);
    run(0.1);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(ShieldLayer::isUp());
    EXPECT_EQ(fly->getParent(), nullptr);
    EXPECT_EQ(center->getParent(), nullptr);
    // Reused as it was kept: from its layout place.
    flight.boosterUpdateMoveTimes(root, *label, [&landed] { ++landed; });
    // 540 is the icon's layout position. Had it been left where the first flight ended, it would
    // start near the label's 500.
    EXPECT_FLOAT_EQ(fly->getPositionX(), 540);
    run(1.0);
    EXPECT_EQ(landed, 2);
}

} // namespace
