/*
 * Follows the title's play button to the map, by way of the story on a first play and directly
 * once a stored flag says it was seen. The counter mapEntries tells one arrival from two, which
 * the running scene alone cannot.
 */
#include "tests/script/meta/MetaFixture.h"

#include "script/meta/LayoutObject.h"
#include "script/shell/GameConfig.h"

namespace {

using Story = MetaTest;

// Read from the configuration, so the tests follow a change of the story's length.
double storyTime() { return GameConfig::instance().getNumber("CartoonSceneTime"); }

bool storyRuns() { return Helper::runningSceneKind() == Helper::SceneKind::Cartoon; }
bool mapRuns() { return Helper::runningSceneKind() == Helper::SceneKind::Map; }

TEST_F(Story, TheFirstPlayShowsTheStoryUntilItsTimeThenTheMapAndLaterPlaysGoStraightThere)
{
    enterTitle();
    tap("StartScenePlayButton");
    ASSERT_TRUE(storyRuns());
    // Stops 0.3 before the end; the next run of 0.5 ends 0.2 after it, which must also cover the
    // loading scene.
    run(storyTime() - 0.3);
    EXPECT_TRUE(storyRuns()) << "the story shows for its whole time";
    EXPECT_TRUE(onScreen(*layoutObject("CartoonPage3", "test"))) << "its pictures have come in";
    run(0.5);
    EXPECT_TRUE(mapRuns()) << "through the loading scene to the map";
    EXPECT_EQ(mapEntries, 1);
    restartStore();
    EXPECT_TRUE(DataHelper::getHasEnterCartoonScene()) << "seen, and saved at once";

    Helper::enterStartScene();
    run(0.1);
    tap("StartScenePlayButton");
    EXPECT_FALSE(storyRuns());
    run(0.2);
    EXPECT_TRUE(mapRuns());
    EXPECT_EQ(mapEntries, 2);
}

TEST_F(Story, TheSkipButtonEndsTheStoryAtOnceAndTheTimedEndNeverFires)
{
    enterTitle();
    tap("StartScenePlayButton");
    run(1);
    tap("SkipCartoonButton");
    run(0.2);
    EXPECT_TRUE(mapRuns());
    EXPECT_TRUE(DataHelper::getHasEnterCartoonScene());
    // Passes the moment of the timed end; a second map entry would show that skipping left it
    // running.
    run(storyTime() + 1);
    EXPECT_EQ(mapEntries, 1);
}

TEST_F(Story, AStorySeenInAnEarlierRunIsNotShownAgain)
{
    DataHelper::setHasEnteredCartoonScene(true);
    // Written out first, so the reopened store finds the flag.
    DataHelper::flush();
    restartStore();
    enterTitle();
    tap("StartScenePlayButton");
    run(0.2);
    EXPECT_TRUE(mapRuns());
    EXPECT_FALSE(CartoonScene::instance()) << "never built";
}

}  // namespace
