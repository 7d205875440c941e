#include "LevelSceneFixture.h"

#include "script/level/EndOfLevelPace.h"

TEST(EndOfLevelPace, TheSpeedDoublesEveryDoublingTimeUpToTheTop)
{
    struct Case { double seconds; int speed; };
    const Case cases[] = {{0, 4}, {7.9, 4}, {8, 8}, {16, 16}, {24, 32}, {600, 32}, {-1, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(EndOfLevelPace::speedAfter(c.seconds), c.speed) << c.seconds;
}

using EndOfLevel = LevelSceneTest;

// Once the targets are met the board plays on by itself at a growing speed; the win's own
// animation and dialog come at the normal pace, and so does the next level.
TEST_F(EndOfLevel, TheBoardPlaysTheEndFasterAndTheWinAtTheNormalPace)
{
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3]})";
    levels[1].moves = 20;
    LevelViewer::sceneForLevel(1);
    platform::Director& director = platform::Director::instance();
    director.runWithScene(LevelViewer::getScene());
    LevelViewer& scene = *LevelViewer::instance();
    ASSERT_TRUE(context->runUntil([&director] { return director.getSpeed() > 1; }, 30));
    EXPECT_NE(scene.session.state, GameState::GAMESTATE_GAMING);
    EXPECT_FALSE(scene.features.dialogs.complete->isShow());
    ASSERT_TRUE(context->runUntil([&scene] { return scene.features.dialogs.complete->isShow(); }, 30));
    EXPECT_EQ(director.getSpeed(), 1);
    LevelViewer::play();
    EXPECT_EQ(director.getSpeed(), 1);
}
