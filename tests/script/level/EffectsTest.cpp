/*
 * Plays the level's effects on the simulated clock and checks their looks, their continuations and
 * the return of what they borrow. A typical test enters a level, notes the pool counts, starts
 * effects or a removal, runs past their end and compares the counts again. The counts are taken
 * after enterLevel, when the board is already playable. Tests that loop over whole levels reset
 * the level instance after each case, so that no case starts with the effects of the one before.
 */
#include "LevelSceneFixture.h"

#include "platform/core/Scene.h"
#include "script/board/RuleConstants.h"

#include <functional>
#include <set>

using Effects = LevelSceneTest;

namespace {

using List = EffectPool::List;

// What an effect list must look like before its first loan: madeUpFront animations, all of them
// free, each with a side of cellWidths times GridWidth.
struct ListCase {
    List list;
    int madeUpFront;
    float cellWidths;
};

// Match5 starts with nine, so a colour clear over more than nine cells has to make more.
const ListCase kListCases[] = {
    {List::MatchL, 3, 3.9f},
    {List::MatchLxL, 3, 6.0f},
    {List::Match5, 9, 2.0f},
    {List::Mouse, 9, 1.5f},
};

// Everything the effects have out: lent effect animations, and free counts of the view pools
// (which a test sees grow only when it takes more than they hold).
struct FreeCounts {
    // Lent counts fall back to their old value even when a list has grown. Free counts do not: a
    // pool that had to grow ends with more free than before, so the comparison suits tests that
    // stay within what the view pools hold.
    std::size_t lentMatchL, lentMatchLxL, lentMatch5, lentMouse;
    int scores, rays, stars, lxlParticles;

    // Compares all eight counts; the != that EXPECT_NE uses is derived from it.
    bool operator==(const FreeCounts&) const = default;
};

FreeCounts freeCounts(LevelViewer& scene)
{
    EffectPool& pool = *scene.effects->effect;
    // The values must follow the order of the fields. Several neighbours share a type, so two
    // swapped entries would still compile and be compared under the wrong name.
    return {pool.lentCount(List::MatchL),      pool.lentCount(List::MatchLxL),
            pool.lentCount(List::Match5),      pool.lentCount(List::Mouse),
            scene.effects->scoreSpritePool->freeCount(), scene.effects->rayAnimationXPool->freeCount(),
            scene.effects->bounceStarPool->freeCount(),
            scene.effects->particle->getParticlePoolByName(ChessParticle::REMOVE_LxL_PATICLE_NAME)->freeCount()};
}

// Starts one of every effect on the board.
void showEveryEffect(LevelViewer& scene, std::function<void()> onClear, std::function<void()> onLand)
{
    // Cells count nine to a row with columns from 1, so 41 = 4 * 9 + 5 is row 4, column 5, and 42
    // is its right neighbour.
    scene.effects->playMatchLEffect(41);
    scene.playMatchLxLEffect(41);
    scene.effects->playMouseEffect(42);
    // One continuation serves all three cells. Apart from the star below, the other effects take
    // none, so their end shows in the pool counts alone.
    scene.playColorClearEffects({11, 12, 13}, std::move(onClear));
    scene.effects->showLxLRemove(41);
    scene.effects->popScore(60, 100, 100, PlayState::PopColor{255, 0, 0});
    scene.effects->addColorLine(41, "caitiao1001.png", RAYDIRECTION_HORIZONAL);
    scene.effects->flyBonusStar(0, 0, 200, 200, 0.6, std::move(onLand));
}

} // namespace

TEST_F(Effects, ListsAreFilledUpFrontAtTheirSize)
{
    LevelViewer& scene = enterLevel();
    const float cell = static_cast<float>(GridModel::instance().GridWidth);
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        EXPECT_EQ(scene.effects->effect->madeCount(c.list), c.madeUpFront);
        EXPECT_EQ(scene.effects->effect->freeCount(c.list), static_cast<std::size_t>(c.madeUpFront));
        EXPECT_FLOAT_EQ(scene.effects->effect->side(c.list), cell * c.cellWidths);
        EXPECT_EQ(scene.effects->effect->batch(c.list)->getParent(), &scene);
        EXPECT_EQ(scene.effects->effect->batch(c.list)->getLocalZOrder(), CHESSLAYER_TOP);
    }
    // The area-pair blast draws in the square clear's batch.
    EXPECT_EQ(scene.effects->effect->batch(List::MatchLxL), scene.effects->effect->batch(List::MatchL));
}

TEST_F(Effects, AnimationGoesBackOncePerLoanAndIsLentAgainFromTheFront)
{
    LevelViewer& scene = enterLevel();
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        EffectPool& pool = *scene.effects->effect;
        EffectPool::Animation first = pool.get(c.list);
        EXPECT_EQ(first->getParent(), pool.batch(c.list).get());
        pool.recycle(c.list, first);
        // The second recycle of the same loan must change nothing. Were it queued twice, MatchL
        // would report four free instead of three, and two effects could later be lent the same
        // animation.
        pool.recycle(c.list, first);
        EXPECT_EQ(pool.freeCount(c.list), static_cast<std::size_t>(c.madeUpFront));
        EXPECT_EQ(first->getParent(), nullptr);
        // Recycled to the end of the list: the next loans take the others first.
        std::set<EffectPool::Animation> taken;
        // Takes all but one, for MatchL two of three, so that the one left must be the animation
        // recycled last.
        for (int i = 0; i < c.madeUpFront - 1; ++i)
            taken.insert(pool.get(c.list));
        EXPECT_FALSE(taken.contains(first));
        EXPECT_EQ(pool.get(c.list), first);
        // Takes back every outstanding loan at once. The unchanged madeCount then shows that
        // lending the whole list did not make it grow.
        pool.recycleLent();
        EXPECT_EQ(pool.freeCount(c.list), static_cast<std::size_t>(c.madeUpFront));
        EXPECT_EQ(pool.madeCount(c.list), c.madeUpFront);
    }
}

TEST_F(Effects, AColourClearOverMoreCellsThanTheListMakesMoreOnceAndKeepsThem)
{
    LevelViewer& scene = enterLevel();
    // Twelve cells, nine in the first group and three in the second, against the nine animations
    // made up front: three more are made.
    const LevelViewer::Cells cells = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23};
    int ended = 0;
    scene.playColorClearEffects(cells, [&ended] { ++ended; });
    EXPECT_EQ(scene.effects->effect->madeCount(List::Match5), 12);
    EXPECT_EQ(scene.effects->effect->lentCount(List::Match5), 12u);
    run(1.0);
    // The continuation runs once for the whole clear, not once for each cell.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scene.effects->effect->freeCount(List::Match5), 12u);
    // The second clear finds twelve free animations and makes none.
    scene.playColorClearEffects(cells, [&ended] { ++ended; });
    run(1.0);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(scene.effects->effect->madeCount(List::Match5), 12);
}

// A caller whose turn goes on in the continuation has to deal with an empty cell list itself,
// because nothing will call it back.
TEST_F(Effects, AColourClearOverNoCellsPlaysNothingAndNeverContinues)
{
    LevelViewer& scene = enterLevel();
    bool ended = false;
    scene.playColorClearEffects({}, [&ended] { ended = true; });
    run(2.0);
    EXPECT_FALSE(ended);
    EXPECT_EQ(scene.effects->effect->lentCount(List::Match5), 0u);
}

// Without effect animations and particle definitions every effect must still end, go back to its
// pool and let its continuation run.
class EffectsWithoutArt : public Effects {
protected:
    // SetUp asks for this before it builds the context. As the root is then not the packaged
    // game's, SetUp also loads the interface sheets from the build.
    GameTestContext::Setup assets() const override { return {}; }
};

TEST_F(EffectsWithoutArt, StillEndAndContinue)
{
    LevelViewer& scene = enterLevel();
    const FreeCounts before = freeCounts(scene);
    int cleared = 0, landed = 0;
    showEveryEffect(scene, [&cleared] { ++cleared; }, [&landed] { ++landed; });
    // Proves that something was really borrowed; without it, equal counts at the end would also
    // pass if no effect had started.
    EXPECT_NE(freeCounts(scene), before);
    run(2.0);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(freeCounts(scene), before);
}

TEST_F(Effects, EveryEffectShownGoesBackOnceWhenTheLevelIsLeftAndItsContinuationNeverRuns)
{
    // A way of leaving the level in mid-effect, and how many colour clears may have continued by
    // then.
    struct Case {
        const char* name;
        std::function<void(Effects&)> leave;
        int clearsBeforeLeaving;
    };
    const Case cases[] = {
        {"scene replaced", [](Effects&) { platform::Director::instance().replaceScene(platform::Scene::create()); }, 0},
        {"level restarted", [](Effects&) { LevelViewer::play(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelViewer& scene = enterLevel();
        const FreeCounts before = freeCounts(scene);
        int cleared = 0, landed = 0;
        showEveryEffect(scene, [&cleared] { ++cleared; }, [&landed] { ++landed; });
        c.leave(*this);
        // Long enough for a continuation that outlived the level to show itself: the star alone
        // would land after 0.6 seconds.
        run(2.0);
        EXPECT_EQ(cleared, c.clearsBeforeLeaving);
        EXPECT_EQ(landed, 0);
        EXPECT_EQ(freeCounts(scene), before);
        EXPECT_TRUE(scene.effects->ScoreBox.empty());
        platform::Director::instance().replaceScene(platform::Scene::create());
        run(0.1);
        // Comes after the last use of scene, which was obtained from the level instance.
        LevelViewer::resetInstance();
    }
}

// Each of the three cells scores 20. A plain match adds them to a single 60, the sweeps and the
// colour clear show 20 three times, and an eaten removal shows nothing.
TEST_F(Effects, PlainMatchScoresPopAsOneSumAndSweptCellsPopOneEach)
{
    struct Case {
        const char* name;
        std::optional<int> removalType;
        std::vector<std::string> pops;
    };
    const Case cases[] = {
        {"plain match", REMOVETYPE_NORMAL, {"60"}},
        {"line sweep", REMOVETYPE_LINE, {"20", "20", "20"}},
        {"area sweep", REMOVETYPE_CROSS, {"20", "20", "20"}},
        {"colour clear", REMOVETYPE_SUN, {"20", "20", "20"}},
        {"eaten", REMOVETYPE_EXCLUDE_TARGET, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelViewer& scene = enterLevel();
        scene.play_->removal().removeChesses({41, 42, 43}, c.removalType, false);
        std::vector<std::string> pops;
        // Read before any time passes, while the pops are still showing. The order of the box does
        // not matter, since the texts expected within a case are equal.
        for (ScoreSprite* pop : scene.effects->ScoreBox)
            pops.push_back(pop->label()->getString().value_or(""));
        EXPECT_EQ(pops, c.pops);
        for (ScoreSprite* pop : scene.effects->ScoreBox)
            EXPECT_EQ(pop->getLocalZOrder(), CHESSLAYER_TOP);
        LevelViewer::resetInstance();
    }
}

TEST_F(Effects, APopShowsAtItsPointInItsColourAndLeavesTheScoreBoxWhenDone)
{
    LevelViewer& scene = enterLevel();
    const int free = scene.effects->scoreSpritePool->freeCount();
    scene.effects->popScore(340, 120, 80, PlayState::PopColor{10, 200, 30});
    // Must stop the test on failure, because the next line dereferences the first entry.
    ASSERT_EQ(scene.effects->ScoreBox.size(), 1u);
    ScoreSprite& pop = **scene.effects->ScoreBox.begin();
    EXPECT_EQ(pop.getParent(), &scene);
    EXPECT_FLOAT_EQ(pop.getPositionX(), 120);
    EXPECT_EQ(pop.label()->getString(), "340");
    EXPECT_EQ(pop.label()->getFontColor().g, 200);
    run(2.0);
    EXPECT_TRUE(scene.effects->ScoreBox.empty());
    EXPECT_EQ(scene.effects->scoreSpritePool->freeCount(), free);
}

TEST_F(Effects, ABonusStarLandsOnItsCellOnceAndGoesBackEmpty)
{
    LevelViewer& scene = enterLevel();
    const int free = scene.effects->bounceStarPool->freeCount();
    const double time = 0.6;
    std::vector<platform::Vec2> landings;
    std::shared_ptr<BounceStar> star;
    scene.effects->flyBonusStar(10, 20, 300, 400, time, [&] {
        // Looks for the star among the scene's children at the moment of landing. If it had
        // already been taken off, the point (-1, -1) would make the position checks fail.
        star = nullptr;
        for (const platform::NodePtr& child : scene.getChildren())
            if (auto flying = std::dynamic_pointer_cast<BounceStar>(child))
                star = flying;
        landings.push_back(star ? star->getPosition() : platform::Vec2{-1, -1});
    });
    run(time / 2);
    EXPECT_TRUE(landings.empty());
    EXPECT_EQ(scene.effects->bounceStarPool->freeCount(), free - 1);
    // Brings the total to 0.9 seconds, past the 0.6 of the flight.
    run(time);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_NEAR(landings[0].x, 300, 0.01);
    EXPECT_NEAR(landings[0].y, 400, 0.01);
    EXPECT_EQ(scene.effects->bounceStarPool->freeCount(), free);
    // The shared pointer taken at landing lets the star be examined after it has left the scene.
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getParent(), nullptr);
    EXPECT_TRUE(star->isIdle());
    // The same star flies again from an empty queue.
    scene.effects->flyBonusStar(0, 0, 50, 50, time, [&] { landings.push_back({50, 50}); });
    run(2 * time);
    EXPECT_EQ(landings.size(), 2u);
    EXPECT_EQ(scene.effects->bounceStarPool->freeCount(), free);
}

TEST_F(Effects, MoreStarsThanThePoolHoldsGrowItByTwo)
{
    LevelViewer& scene = enterLevel();
    const int free = scene.effects->bounceStarPool->freeCount();
    int landed = 0;
    for (int i = 0; i < free + 1; ++i)
        scene.effects->flyBonusStar(0, 0, 100, 100, 0.6, [&landed] { ++landed; });
    // One star too many adds two, so one of them stays unused. Comparing with free + 2 works
    // because no star is out at the start.
    EXPECT_EQ(scene.effects->bounceStarPool->madeCount(), free + 2);
    run(1.5);
    EXPECT_EQ(landed, free + 1);
    EXPECT_EQ(scene.effects->bounceStarPool->freeCount(), free + 2);
}

TEST_F(Effects, ARowSpecialsRayGrowsOnTheColourLineLayerAndGoesBack)
{
    LevelViewer& scene = enterLevel();
    const int free = scene.effects->rayAnimationXPool->freeCount();
    scene.effects->addColorLine(41, RAYDIRECTION_VERTICAL);
    ASSERT_EQ(scene.effects->colorlineBatch->getChildren().size(), 1u);
    auto ray = std::dynamic_pointer_cast<RayAnimationX>(scene.effects->colorlineBatch->getChildren().front());
    ASSERT_TRUE(ray);
    const GridModel& model = GridModel::instance();
    // Length runs along the ray and thickness across it, whatever its direction; a vertical ray is
    // turned by 90 degrees.
    EXPECT_FLOAT_EQ(ray->length(), static_cast<float>(model.GridWidth * model.Column * 2));
    EXPECT_FLOAT_EQ(ray->thickness(), static_cast<float>(model.GridWidth * 0.8));
    EXPECT_FLOAT_EQ(ray->getRotation(), 90);
    EXPECT_FLOAT_EQ(ray->getPositionX(), static_cast<float>(GridUtil::getPosX(41)));
    EXPECT_EQ(countSound(SOUND_REMOVELINE), 1);
    // A second ray within the repeat guard plays no second sound.
    scene.effects->addColorLine(42, RAYDIRECTION_HORIZONAL);
    EXPECT_EQ(countSound(SOUND_REMOVELINE), 1);
    run(1.0);
    EXPECT_TRUE(scene.effects->colorlineBatch->getChildren().empty());
    EXPECT_EQ(scene.effects->rayAnimationXPool->freeCount(), free);
}

TEST_F(Effects, ParticlePoolsHoldFiveOfEachAndASixthGrowsThePoolByTwo)
{
    LevelViewer& scene = enterLevel();
    ChessParticle& particles = *scene.effects->particle;
    for (const char* name : {ChessParticle::RANDOM_CHANGE_PATICLE_NAME, ChessParticle::REMOVE_MUL_PATICLE_NAME,
                             ChessParticle::REMOVE_INFECT_PATICLE_NAME, ChessParticle::REMOVE_LxL_PATICLE_NAME,
                             ChessParticle::REMOVE_COOKIE_PATICLE_NAME, ChessParticle::REMOVE_COOKIE_DOUBLE_PATICLE_NAME,
                             ChessParticle::REMOVE_LOCK_PATICLE_NAME, ChessParticle::REMOVE_STATIC_BARRIER_NAME,
                             ChessParticle::REMOVE_STATIC_DOUBLE_BARRIER_NAME, ChessParticle::REMOVE_MOVE_BARRIER_NAME}) {
        SCOPED_TRACE(name);
        ASSERT_NE(particles.getParticlePoolByName(name), nullptr);
        EXPECT_EQ(particles.getParticlePoolByName(name)->madeCount(), ChessParticle::POOL_SIZE);
    }
    // An unknown name gives null from both the lookup and the show call, and is not an error.
    EXPECT_EQ(particles.getParticlePoolByName("other.plist"), nullptr);
    EXPECT_EQ(particles.showByName(scene, "other.plist", 0, 0), nullptr);
    ChessParticle::Pool& locks = *particles.getParticlePoolByName(ChessParticle::REMOVE_LOCK_PATICLE_NAME);
    for (int i = 0; i < 6; ++i)
        particles.showLockRemove(scene, 10, 10);
    // Five up front plus a growth of two, although six were needed.
    EXPECT_EQ(locks.madeCount(), 7);
    run(5);
    EXPECT_EQ(locks.freeCount(), 7);
}

TEST_F(Effects, ATurnWithSpecialsAndTheirEffectsSettlesAndGivesEveryEffectBack)
{
    struct Case {
        const char* name;
        SpecialKind kind;
        int removalType;
    };
    const Case cases[] = {
        {"area special in a match", SpecialKind::COMBINE_MATCHL, REMOVETYPE_NORMAL},
        {"colour bomb in a line", SpecialKind::COMBINE_MATCH5, REMOVETYPE_LINE},
        {"row special in a match", SpecialKind::COMBINE_MATCH4H, REMOVETYPE_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelViewer& scene = enterLevel();
        const FreeCounts before = freeCounts(scene);
        scene.changeToSpecial(41, c.kind, scene.leveldata());
        // enterLevel left input open, which runUntilPlayable would accept at once. Closing it
        // first makes the wait last until the turn has opened it again.
        scene.session.canTouch = false;
        scene.play_->removal().matchBegan({41}, c.removalType, false);
        // A colour clear of a whole colour can cascade for a long while.
        EXPECT_TRUE(runUntilPlayable(60));
        // Input can open while effects are still playing, so they get another second to go back.
        run(1.0);
        EXPECT_EQ(freeCounts(scene), before);
        // Rows 1 to 9 of nine columns, 81 cells: the refill must leave no gap.
        for (int cell = 10; cell <= 90; ++cell)
            EXPECT_TRUE(scene.pieces->ChessBox.contains(cell)) << cell;
        LevelViewer::resetInstance();
    }
}
