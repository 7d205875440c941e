/*
 * Checks what a won level stores and sends: stars, best score, coins, lives, the next level and
 * the score upload. The helper win sets the score and completes the level, then waits for the
 * dialog, so results are read only after the win has been handled. Values stored beforehand
 * through DataHelper stand for earlier plays. The upload table varies the login, the stored score
 * and the sent flag.
 */
#include "LevelSceneFixture.h"

#include "script/features/LevelStarBar.h"

#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"

namespace {

// Wins the running level with the score given (stars follow 100/200/300).
void win(LevelViewer& scene, int score)
{
    // updateScore adds to the score, so only the difference is passed: a bar at 40 would need 210
    // to reach 250.
    scene.features.hud.updateScore(score - scene.features.hud.scoreBar().getScore());
    scene.resolver->gameComplete();
    platform::Director::instance().runUntil([&scene] { return scene.features.dialogs.complete->isShow(); }, 10);
}

} // namespace

class Results : public LevelSceneTest {
protected:
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[10.4,20.5,31],
            "drop1":{"id":6104,"count":3}})";
        // Level 2 is there to be opened by a win on level 1, and 60 is the last level.
        levels[2] = levels[1];
        levels[60] = levels[1];
    }
};

TEST_F(Results, AWinStoresStarsScoreCoinsAndOpensTheNextLevel)
{
    const int lives = DataHelper::getLifeCount();
    LevelViewer& scene = enterLevel();
    const int coins = DataHelper::getCoin();
    win(scene, 250);
    EXPECT_TRUE(scene.features.dialogs.complete->isShow());
    // 250 lies between the marks 200 and 300, which gives two stars and so the second coin value.
    EXPECT_EQ(scene.features.dialogs.complete->stars().starCount(), 2);
    EXPECT_EQ(DataHelper::getCoin(), coins + 21);  // 20.5 rounds to 21
    EXPECT_EQ(DataHelper::getLevelStar(1), 2);
    EXPECT_EQ(DataHelper::getLevelScore(1), 250);
    // 0 stars means open but not yet won; a level that is not open reads -1, as the check on level
    // 61 shows.
    EXPECT_EQ(DataHelper::getLevelStar(2), 0);
    EXPECT_EQ(UserDefault::getKeyValue("CurrentLevel"), 2);
    // A win gives a life, but never more than five in all.
    EXPECT_EQ(DataHelper::getLifeCount(), std::min(lives + 1, 5));
    // One write of the save file covers them all.
    restartStore();
    EXPECT_EQ(DataHelper::getLevelScore(1), 250);
    EXPECT_EQ(DataHelper::getLevelStar(2), 0);
}

TEST_F(Results, AWeakerReplayKeepsTheBestButEarnsCoinsAgain)
{
    DataHelper::setLevelStar(1, 3);
    DataHelper::setLevelScore(1, 900);
    DataHelper::setLevelStar(2, 2);
    LevelViewer& scene = enterLevel();
    const int coins = DataHelper::getCoin();
    // 120 earns one star and 10.4 coins, rounded to 10. Stars and score stay at the better stored
    // values.
    win(scene, 120);
    EXPECT_EQ(DataHelper::getLevelStar(1), 3);
    EXPECT_EQ(DataHelper::getLevelScore(1), 900);
    EXPECT_EQ(DataHelper::getLevelStar(2), 2);  // an already won level keeps its stars
    EXPECT_EQ(DataHelper::getCoin(), coins + 10);
}

TEST_F(Results, TheLastLevelOpensNothing)
{
    LevelViewer& scene = enterLevel(60);
    win(scene, 350);
    EXPECT_EQ(DataHelper::getLevelStar(60), 3);
    // Null shows that the key was never written, since no level follows.
    EXPECT_TRUE(UserDefault::getKeyValue("CurrentLevel").is_null());
    EXPECT_EQ(DataHelper::getLevelStar(61), -1);
}

struct UploadCase {
    const char* name;
    // No value stands for a player who is not logged in.
    std::optional<std::string> sid;
    int storedScore;
    bool flagSet;
    int uploads;
};

class ScoreUpload : public Results, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(ScoreUpload, StartsOnlyForALoggedInPlayerWithSomethingNew)
{
    const UploadCase& c = GetParam();
    DataHelper::setLevelScore(1, c.storedScore);
    // The flag's key is made of the level and the player's id, so without an id there is none to
    // set.
    if (c.sid)
        DataHelper::setMaskScoreIsUpdate("MaskScoreisUpdate__1_" + *c.sid, c.flagSet);
    LevelViewer& scene = enterLevel();
    // Set after entering, because the services belong to the scene, and before the win that asks
    // for the id.
    scene.features.services.playerSocialId = [sid = c.sid] { return sid; };
    win(scene, 250);
    EXPECT_EQ(scene.features.services.scoreUploads, c.uploads);
    if (c.uploads > 0) {
        // Starting an upload does not mark the score as sent. In the NewBest case the flag was
        // true before and must now be false.
        EXPECT_FALSE(DataHelper::getMaskScoreIsUpdate("MaskScoreisUpdate__1_" + *c.sid));
    }
}

// The win scores 250: against a stored 100 it is sent even with the flag set. Against 900 it
// depends on the flag alone: false sends, true does not.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreUpload,
                         ::testing::Values(UploadCase{"NotLoggedIn", std::nullopt, 0, false, 0},
                                           UploadCase{"NewBest", std::string("u1"), 100, true, 1},
                                           UploadCase{"NotBetterButNeverSent", std::string("u1"), 900, false, 1},
                                           UploadCase{"NotBetterAndSent", std::string("u1"), 900, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
