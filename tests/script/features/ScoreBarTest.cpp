#include "LevelScreenFixture.h"

#include "script/features/ScoreBar.h"

#include "engine/ui/CommonPlacement.h"

#include <cmath>
#include <numbers>

namespace {

// The clockwise turn, in degrees from the rightmost point of the circle of radius r about (r, r),
// at which a point stands.
double clockwiseTurn(const ScoreBar::StarPlace& place, double r)
{
    const double counter = std::atan2(place.y - r, place.x - r) * 180 / std::numbers::pi;
    return std::fmod(360 - counter, 360.0);
}

double turnDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

// Below the full share a star stands on the rim where the stencil's turning edge stands when the
// score reaches it: start angle plus 180 degrees times the share, clockwise from the rightmost point.
TEST(ScoreBarPlace, StarsStandOnTheRimWhereTheStencilEdgeReachesThem)
{
    const double r = 78;
    for (double start : {0.0, 30.0, 90.0, 150.0, 180.0}) {
        for (double share : {0.0, 0.2, 1.0 / 3, 0.5, 0.75, 0.95}) {
            SCOPED_TRACE("start " + std::to_string(start) + " share " + std::to_string(share));
            const ScoreBar::StarPlace place = ScoreBar::placeStar(share, start, r, 0.5);
            EXPECT_NEAR(std::hypot(place.x - r, place.y - r), r, 0.01);
            EXPECT_LT(turnDistance(clockwiseTurn(place, r), start + 180 * share), 0.01);
        }
    }
}

// Every star faces the centre of the arc: turned by the angle it stands at, less a quarter turn.
TEST(ScoreBarPlace, StarsTurnToFaceTheCentreOfTheArc)
{
    const double r = 78;
    struct Case { double start, share, rotation; };
    const Case cases[] = {
        {0, 0.5, 0},      // the bottom of the circle: upright
        {0, 0, -90},      // the rightmost point
        {180, 0, 90},     // the leftmost point
        {180, 0.5, 180},  // the top
        {180, 0.25, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + " share " + std::to_string(c.share));
        EXPECT_NEAR(ScoreBar::placeStar(c.share, c.start, r, 0.5).rotation, c.rotation, 0.05);
    }
}

// The star of the full share is pulled 30 design units down and turned to 80 degrees.
TEST(ScoreBarPlace, TheFullShareStarSitsBelowTheEndOfTheArc)
{
    const double r = 78;
    const ScoreBar::StarPlace end = ScoreBar::placeStar(1, 180, r, 0.5);
    EXPECT_NEAR(end.x, 2 * r, 0.01);
    EXPECT_NEAR(end.y, r - 15, 0.01);
    EXPECT_EQ(end.rotation, 80);
}

TEST(ScoreBarPlace, ShareIsCappedAndAThirdStarScoreOfZeroCountsAsReached)
{
    EXPECT_DOUBLE_EQ(ScoreBar::shareOf(500, 1000), 0.5);
    EXPECT_DOUBLE_EQ(ScoreBar::shareOf(2500, 1000), 1);
    EXPECT_DOUBLE_EQ(ScoreBar::shareOf(0, 0), 1);
    EXPECT_DOUBLE_EQ(ScoreBar::shareOf(10, -5), 1);
}

class ScoreBarTest : public LevelScreenTest {
protected:
    void SetUp() override
    {
        LevelScreenTest::SetUp();
        gauge = ScoreBar::create();
        gauge->reset(thresholds);
        sounds.clear();
    }

    // A point on the middle of the bar at a clockwise turn from the arc's rightmost point.
    platform::Vec2 onBar(double clockwiseDegrees) const
    {
        const platform::Node& clip = gauge->clip();
        const platform::Size size = clip.getContentSize();
        const platform::Vec2 centre = clip.convertToWorldSpace({size.width / 2, size.height});
        const double radius = size.width / 2 * 0.87;
        const double a = -clockwiseDegrees * std::numbers::pi / 180;
        return {static_cast<float>(centre.x + radius * std::cos(a)), static_cast<float>(centre.y + radius * std::sin(a))};
    }

    // The bar is orange; its trough is dark brown.
    bool isFilled(platform::Vec2 point)
    {
        const platform::Color4B colour = pixelAt(point);
        return colour.r > 180 && colour.r > colour.b + 60;
    }

    ScoreBar::Thresholds thresholds{1000, 2000, 3000};
    std::unique_ptr<ScoreBar> gauge;
};

TEST_F(ScoreBarTest, TheGaugeTurnsWithTheShareOfTheThirdStarScoreAndStopsAtFull)
{
    const double start = gauge->stencilRotation();
    gauge->update(750, thresholds);
    EXPECT_NEAR(gauge->stencilRotation(), start + 45, 0.001);
    gauge->update(750, thresholds);
    EXPECT_NEAR(gauge->stencilRotation(), start + 90, 0.001);
    gauge->update(5000, thresholds);
    EXPECT_NEAR(gauge->stencilRotation(), start + 180, 0.001);
    EXPECT_EQ(gauge->getScore(), 6500);
}

// What the player sees: the bar shows from its start up to the score's share, and no further.
TEST_F(ScoreBarTest, TheBarIsDrawnUpToTheScoreAndHiddenBeyond)
{
    const double start = gauge->stencilRotation();
    const double early = start + 20;  // a point near the start of the arc
    const double late = start + 160;  // a point near its end
    EXPECT_FALSE(isFilled(onBar(early)));
    EXPECT_FALSE(isFilled(onBar(late)));
    gauge->update(1500, thresholds);
    EXPECT_TRUE(isFilled(onBar(early)));
    EXPECT_FALSE(isFilled(onBar(late)));
    gauge->update(1500, thresholds);
    EXPECT_TRUE(isFilled(onBar(late)));
}

TEST_F(ScoreBarTest, AThirdStarScoreOfZeroFillsTheGaugeAndLightsEveryStar)
{
    const ScoreBar::Thresholds zero{0, 0, 0};
    gauge->reset(zero);
    gauge->update(0, zero);
    EXPECT_FALSE(std::isnan(gauge->stencilRotation()));
    EXPECT_FALSE(std::isnan(gauge->star(1).getPositionX()));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(gauge->isStarLit(i)) << i;
    EXPECT_EQ(gauge->getStar(), 3);
}

// Stars light once each, with the star sounds in turn; one step over two star scores plays the
// first and the second sound in that step.
TEST_F(ScoreBarTest, StarsLightOnceEachWithTheStarSoundsInTurn)
{
    gauge->update(2100, thresholds);
    EXPECT_TRUE(gauge->isStarLit(1));
    EXPECT_TRUE(gauge->isStarLit(2));
    EXPECT_FALSE(gauge->isStarLit(3));
    EXPECT_EQ(sounds, (std::vector<std::string>{"music/star1.wav", "music/star2.wav"}));
    gauge->update(100, thresholds);
    EXPECT_EQ(sounds.size(), 2u);
    gauge->update(900, thresholds);
    EXPECT_EQ(sounds.back(), "music/star3.wav");
    const platform::SpriteFramePtr lit = gauge->star(3).getSpriteFrame();
    EXPECT_EQ(gauge->star(1).getSpriteFrame(), lit);

    // A new level greys the stars and starts the sounds from the first again.
    gauge->reset(thresholds);
    EXPECT_FALSE(gauge->isStarLit(1));
    EXPECT_NE(gauge->star(1).getSpriteFrame(), lit);
    EXPECT_EQ(gauge->getScore(), 0);
    sounds.clear();
    run(0.2);  // past the repeat guard of a sound
    gauge->update(3000, thresholds);
    EXPECT_EQ(sounds, (std::vector<std::string>{"music/star1.wav", "music/star2.wav", "music/star3.wav"}));
}

TEST_F(ScoreBarTest, AFirstStarScoreOfZeroLightsStarOneAtTheStartOfPlay)
{
    const ScoreBar::Thresholds easy{0, 2000, 3000};
    gauge->reset(easy);
    gauge->update(0, easy);
    EXPECT_TRUE(gauge->isStarLit(1));
    EXPECT_EQ(sounds, (std::vector<std::string>{"music/star1.wav"}));
    EXPECT_EQ(gauge->getStar(), 1);
}

TEST_F(ScoreBarTest, StarsCountTheHighestStarScoreReached)
{
    struct Case { int score; int stars; };
    const Case cases[] = {{999, 0}, {1000, 1}, {1999, 1}, {2000, 2}, {3000, 3}, {9000, 3}};
    for (const Case& c : cases) {
        gauge->reset(thresholds);
        gauge->update(c.score, thresholds);
        EXPECT_EQ(gauge->getStar(), c.stars) << c.score;
    }
}

// A star score above the third is placed like the third, at the end of the arc.
TEST_F(ScoreBarTest, AStarScoreAboveTheThirdIsPlacedAtTheEndOfTheArc)
{
    gauge->reset({1000, 4000, 3000});
    EXPECT_FLOAT_EQ(gauge->star(2).getPositionX(), gauge->star(3).getPositionX());
    EXPECT_FLOAT_EQ(gauge->star(2).getPositionY(), gauge->star(3).getPositionY());
    EXPECT_FLOAT_EQ(gauge->star(2).getRotation(), 80);
}
