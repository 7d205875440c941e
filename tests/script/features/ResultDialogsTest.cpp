/*
 * Plays the win dialog and the failed dialog of a level against a fake host, and checks their
 * labels, pictures, sounds, coins, lives and the result log. The shared fixture starts with 100
 * coins and puts a stub in place of the map scene, which counts how often the map is entered. A
 * test first sets the host's fields, then shows the dialog, runs time forward and taps buttons.
 * What the dialog asks of the level is read back from the host's list of calls, and what it saves
 * from DataHelper and UserDefault.
 */
#include "FakeResultHost.h"
#include "LevelScreenFixture.h"

#include "script/features/CompleteDialog.h"
#include "script/features/GameOverDialog.h"
#include "script/features/LevelStarBar.h"
#include "script/features/MapHost.h"
#include "script/features/MapHub.h"
#include "script/features/ResultRecorder.h"

#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShellFiles.h"
#include "script/shell/ShieldLayer.h"

#include <fstream>
#include <sstream>

namespace {

// Reads in binary, so line ends and the log's non-ASCII text are compared byte for byte. A file
// that can't be opened gives an empty string, which fails the comparison instead of throwing.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Common ground for both dialogs. The host is a member of this base, so the dialogs held by the
// derived fixtures are destroyed before it.
class ResultDialogTest : public LevelScreenTest {
protected:
    void SetUp() override
    {
        LevelScreenTest::SetUp();
        // Entering the map builds an empty scene and raises the counter, so a test can tell that
        // the map was entered without loading the real one.
        Helper::setSceneModule(Helper::SceneKind::Map,
                               {[this] {
                                    ++mapEntries;
                                    return platform::Scene::create();
                                },
                                [] { return platform::Node::create(); }, {}, {}});
        setCoins(100);
    }

    void setCoins(int coins)
    {
        // Coins can only be changed by a difference here: with 30 held and 100 wanted, 70 are
        // added. The flush then writes the result to the save.
        DataHelper::changeCoin(coins - DataHelper::getCoin());
        DataHelper::flush();
    }

    std::string text(const StrokeTTFFont& label) const { return label.getString().value_or(""); }

    std::string recorded() const { return fileText(writable / ResultRecorder::FILE_NAME); }

    FakeResultHost host;
    int mapEntries = 0;
};

class CompleteDialogTest : public ResultDialogTest {
protected:
    void SetUp() override
    {
        ResultDialogTest::SetUp();
        // The callback stands for the way back to the map that is used after the last level; the
        // counter shows whether it was taken.
        complete = std::make_unique<CompleteDialog>(screen, host, [this] { ++leftToMap; });
    }

    std::unique_ptr<CompleteDialog> complete;
    int leftToMap = 0;
};

// A first win: any score is a new best; the dialog shows the score, the stars and the level's
// coins for them.
TEST_F(CompleteDialogTest, AFirstWinShowsTheScoreAsANewBestWithItsStarsAndCoins)
{
    host.scoreValue = 2400;
    complete->show(2);
    EXPECT_TRUE(complete->isShow());
    EXPECT_EQ(text(complete->scoreLabel()), "2400");
    EXPECT_EQ(text(complete->bestLabel()), "2400");
    EXPECT_EQ(text(complete->coinLabel()), "20");
    // The mark isn't there yet when the dialog opens; it comes up within the following second.
    EXPECT_FALSE(complete->newHighScoreMark().isVisible());
    run(1);
    EXPECT_TRUE(complete->newHighScoreMark().isVisible());
    EXPECT_EQ(countSound("music/win.wav"), 1);
    EXPECT_EQ(complete->stars().starCount(), 2);
    EXPECT_TRUE(complete->stars().fullPicture(1).isVisible());
    EXPECT_TRUE(complete->stars().fullPicture(2).isVisible());
    EXPECT_FALSE(complete->stars().fullPicture(3).isVisible());
    complete->show(3);  // a second show while open changes nothing
    EXPECT_EQ(complete->stars().starCount(), 2);
}

// Replaying a won level: the saved best shows; a lower or an equal score is no new best.
TEST_F(CompleteDialogTest, AScoreNotAboveTheSavedBestShowsNoMark)
{
    // One score below the saved best and one equal to it: a new best needs a strictly higher
    // score.
    for (int score : {1500, 2000}) {
        SCOPED_TRACE(score);
        // The best is written again in each round, so the second doesn't depend on what the first
        // one saved.
        DataHelper::setLevelScore(host.levelNumber, 2000);
        host.scoreValue = score;
        complete->show(1);
        run(1);
        EXPECT_EQ(text(complete->bestLabel()), "2000");
        EXPECT_FALSE(complete->newHighScoreMark().isVisible());
        complete->hide();
        // Time for the dialog to finish closing before the next round, since a show while it is
        // open changes nothing.
        run(1);
    }
}

// Winning the highest opened level marks the next one for the map's unlock sequence; next
// clears the mark, raises the level and enters the map.
TEST_F(CompleteDialogTest, NextClearsTheUnlockMarkAndGoesToTheMapForTheNextLevel)
{
    // No stars are saved for the level, so this counts as its first win. The host's level is 7, so
    // the mark written by show is 8.
    DataHelper::setLevelStar(host.levelNumber, 0);
    complete->show(1);
    EXPECT_EQ(UserDefault::getKeyValue(MapHost::FORCE_QUIT_MARK, nlohmann::json()), host.levelNumber + 1);
    run(1);
    tap(complete->nextButton());
    run(1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"riseLevel"}));
    EXPECT_EQ(mapEntries, 1);
    // The cleared mark is stored as false, not removed: a missing key would give back the null
    // default and fail here.
    EXPECT_EQ(UserDefault::getKeyValue(MapHost::FORCE_QUIT_MARK, nlohmann::json()), false);
    EXPECT_FALSE(complete->isShow());
}

// No level follows, so the host isn't asked to raise it and the callback runs instead. The unlock
// mark is left standing, one above the total level count.
TEST_F(CompleteDialogTest, AfterTheLastLevelNextLeavesThroughTheSettingsWayBack)
{
    host.levelNumber = GameConfig::instance().getInt("TotalLevelCount");
    DataHelper::setLevelStar(host.levelNumber, 0);
    complete->show(3);
    run(1);
    tap(complete->nextButton());
    EXPECT_EQ(leftToMap, 1);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(UserDefault::getKeyValue(MapHost::FORCE_QUIT_MARK, nlohmann::json()), host.levelNumber + 1);
}

// Jewel coins fly to the coin counter after the fireworks; the counter shows the coins held
// before the win until they land, and a shield keeps the board untouched meanwhile.
TEST_F(CompleteDialogTest, JewelCoinsAreCreditedWhenTheirIconLands)
{
    host.jewelCoins = 3;
    complete->show(1);
    EXPECT_TRUE(ShieldLayer::isUp());
    EXPECT_TRUE(complete->jewelNode().isVisible());
    EXPECT_EQ(text(complete->jewelLabel()), "3");
    // The hub hands out its label as a plain node, so it has to be cast before its text can be
    // read.
    const auto coinLabel = std::dynamic_pointer_cast<StrokeTTFFont>(MapHub::instance().coinLabel());
    ASSERT_TRUE(coinLabel);
    EXPECT_EQ(text(*coinLabel), "100");
    // When the fireworks end the icon is only setting off, so the saved coins are still 100. They
    // become 103 after the flight, for which half a second of margin is allowed.
    run(CompleteDialog::getFireworkTotalTime());
    EXPECT_EQ(DataHelper::getCoin(), 100);
    run(CompleteDialog::JEWEL_FLY_TIME + 0.5);
    EXPECT_EQ(DataHelper::getCoin(), 103);
    EXPECT_EQ(text(*coinLabel), "103");
    EXPECT_FALSE(ShieldLayer::isUp());
    EXPECT_EQ(countSound("music/getcoin.wav"), 1);
}

// Leaving before the jewel lands credits it once, at once, and leaves no shield standing.
TEST_F(CompleteDialogTest, LeavingBeforeTheJewelLandsCreditsItOnce)
{
    for (const char* button : {"replay", "next"}) {
        SCOPED_TRACE(button);
        // Both rounds start from 100 again, so each must end at 102.
        setCoins(100);
        host.jewelCoins = 2;
        complete->show(1);
        run(0.5);
        tap(std::string(button) == "replay" ? complete->replayButton() : complete->nextButton());
        EXPECT_EQ(DataHelper::getCoin(), 102);
        EXPECT_FALSE(ShieldLayer::isUp());
        // Runs past the moment the icon would have landed. A landing that was still pending would
        // pay a second time and give 104.
        run(CompleteDialog::getFireworkTotalTime() + 2);
        EXPECT_EQ(DataHelper::getCoin(), 102);
    }
}

// Having no jewel coins and not being a jewel level are different cases: the first keeps the jewel
// node with a count of 0, the second hides it.
TEST_F(CompleteDialogTest, WithoutJewelCoinsNothingFliesAndTheJewelCountShowsZero)
{
    complete->show(1);
    EXPECT_FALSE(ShieldLayer::isUp());
    EXPECT_TRUE(complete->jewelNode().isVisible());
    EXPECT_EQ(text(complete->jewelLabel()), "0");
    run(CompleteDialog::getFireworkTotalTime() + 2);
    EXPECT_FALSE(complete->isJewelFlying());
    EXPECT_EQ(DataHelper::getCoin(), 100);
    complete->hide();
    run(1);
    host.jewelLevel = false;
    complete->show(1);
    EXPECT_FALSE(complete->jewelNode().isVisible());
}

// Replay costs one life, plays the level again and brings the music back.
TEST_F(CompleteDialogTest, ReplayTakesALifeAndPlaysTheLevelAgain)
{
    DataHelper::setLifeCount(4);
    // Music has to be playing beforehand, or the checks that show stops it and replay restarts it
    // would prove nothing.
    Helper::playBackgroundMusic("music/gamebackground.ogg");
    complete->show(2);
    EXPECT_FALSE(musicPlaying_);
    run(1);
    tap(complete->replayButton());
    EXPECT_EQ(DataHelper::getLifeCount(), 3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"replay"}));
    EXPECT_TRUE(musicPlaying_);
    EXPECT_FALSE(complete->isShow());
}

// The result log keeps its line format and lives in the writable data folder.
TEST_F(ResultDialogTest, TheResultLogLinesGoToTheWritableFolder)
{
    // Moves used are the original moves less those left: 25 - 6 = 19 for the win. The failed line
    // has no moves left and gives 25, and it logs score 0 and no stars although the host still
    // holds 2500.
    host.scoreValue = 2500;
    host.originalMoves = 25;
    host.leftMoves = 6;
    host.boosterMoves = 5;
    host.revivedMoves = 3;
    CompleteDialog complete(screen, host, {});
    complete.show(2);
    host.moves = 0;
    GameOverDialog failed(screen, host, FailReason::fromTuning(GameConfig::instance()));
    failed.failNoMoves();
    failed.show(true);
    // Both dialogs write to the same file, one line per result in the order they were shown. The
    // last two fields follow each other without a comma, and the match is exact.
    EXPECT_EQ(recorded(),
              "关卡:7, 胜败:success, 初始步数:25, 使用步数:19, 三星分数:3000, 实际分数:2500, 星星数量:2, 道具增加步数:5复活增加步数:3\n"
              "关卡:7, 胜败:failed, 初始步数:25, 使用步数:25, 三星分数:3000, 实际分数:0, 星星数量:0, 道具增加步数:5复活增加步数:3\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / ResultRecorder::FILE_NAME));
}

class GameOverDialogTest : public ResultDialogTest {
protected:
    void SetUp() override
    {
        ResultDialogTest::SetUp();
        failed = std::make_unique<GameOverDialog>(screen, host, FailReason::fromTuning(GameConfig::instance()));
    }

    std::unique_ptr<GameOverDialog> failed;
};

// Each reason shows its picture and its own text.
TEST_F(GameOverDialogTest, EachReasonShowsItsPictureAndText)
{
    GameConfig& tuning = GameConfig::instance();
    // Ties each setter to the tuning key that holds its picture and text, and to the word
    // getFailReason returns for it.
    struct Case { void (GameOverDialog::*set)(); const char* key; const char* word; };
    const Case cases[] = {
        {&GameOverDialog::failNoMoves, "Fail_No_Moves", "NoMoves"},
        {&GameOverDialog::failGingerClimbTop, "Fail_Ginger_Top", "GingerClimbTop"},
        {&GameOverDialog::failBoom, "Fail_Boom_Explosion", "Boom"},
        {&GameOverDialog::failShuffle, "Fail_Cant_Shuffle", "Shuffle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        (failed.get()->*c.set)();
        failed->show(true);
        run(0.5);
        const nlohmann::json look = tuning.getObject(c.key);
        EXPECT_EQ(failed->getFailReason(), std::string(c.word));
        EXPECT_EQ(text(failed->failureText()), look["description"].get<std::string>());
        // Compares with the frame held by the cache, so the picture must be the very one the
        // tuning names.
        EXPECT_EQ(failed->failureImage().getSpriteFrame(),
                  platform::SpriteFrameCache::instance().getSpriteFrameByName(look["res"].get<std::string>()));
        failed->hide();
        run(1);
    }
}

// Two reasons may share a picture; each still shows its own text.
TEST_F(GameOverDialogTest, ReasonsSharingAPictureKeepTheirOwnTexts)
{
    // The reader changes the packaged document in memory only: the bomb reason gets the picture of
    // the no-moves reason, while its description stays as it was.
    GameConfig tuning(
        [](const std::string& name) -> std::optional<std::string> {
            nlohmann::json document = nlohmann::json::parse(*ShellFiles::readPackaged(name));
            document["Fail_Boom_Explosion"]["res"] = document["Fail_No_Moves"]["res"];
            return document.dump();
        },
        ShellFiles::readPackaged);
    GameOverDialog shared(screen, host, FailReason::fromTuning(tuning));
    shared.failNoMoves();
    shared.show(false);
    run(0.5);
    EXPECT_EQ(text(shared.failureText()), tuning.getObject("Fail_No_Moves")["description"].get<std::string>());
    shared.hide();
    run(1);
    shared.failBoom();
    shared.show(false);
    // Checked without running time first: the text must be right as soon as show returns, with
    // nothing left from the earlier reason.
    EXPECT_EQ(text(shared.failureText()), tuning.getObject("Fail_Boom_Explosion")["description"].get<std::string>());
}

// A met target shows its done mark, another its collected and required counts; a target that
// rose above its count shows none collected, never a negative number.
TEST_F(GameOverDialogTest, TargetsShowHowFarEachGot)
{
    // Collected is the required count less what remains: 1001 has 0 left and is done, 1002 gives
    // 10 - 3 = 7, and 6105 would give 10 - 12 = -2, which is shown as 0.
    host.target = nlohmann::json::parse(R"({"drop1":{"id":1001,"count":8},"drop2":{"id":1002,"count":10},
        "drop3":{"id":6105,"count":10}})");
    host.remaining = {{1001, 0}, {1002, 3}, {6105, 12}};
    failed->show(true);
    EXPECT_TRUE(failed->targetDone(1).isVisible());
    EXPECT_FALSE(failed->targetLabel(1).isVisible());
    EXPECT_EQ(failed->targetPicture(1).getAnimationName(), "1001");
    EXPECT_FALSE(failed->targetDone(2).isVisible());
    EXPECT_EQ(text(failed->targetLabel(2)), "7/10");
    EXPECT_EQ(text(failed->targetLabel(3)), "0/10");
    // Only three targets are set, so the fourth place must hide its picture, its label and its
    // done mark alike.
    EXPECT_FALSE(failed->targetPicture(4).isVisible());
    EXPECT_FALSE(failed->targetLabel(4).isVisible());
    EXPECT_FALSE(failed->targetDone(4).isVisible());
}

TEST_F(GameOverDialogTest, TryAgainTakesALifeAndPlaysTheLevelAgain)
{
    DataHelper::setLifeCount(3);
    failed->show(true);
    run(1);
    EXPECT_EQ(countSound("music/lose.wav"), 1);
    tap(failed->tryAgainButton());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"replay"}));
    EXPECT_EQ(DataHelper::getLifeCount(), 2);
    EXPECT_FALSE(failed->isShow());
}

// With no life left try again offers lives instead; closing that brings the failed dialog back
// without the lose sound.
TEST_F(GameOverDialogTest, TryAgainWithoutLivesOffersLivesAndComesBack)
{
    // With no life to spend, the host must not be asked for a replay and the count must stay at 0
    // rather than drop below it. The one lose sound is from the first show.
    DataHelper::setLifeCount(0);
    failed->show(true);
    run(1);
    tap(failed->tryAgainButton());
    run(1);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(failed->isShow());
    EXPECT_EQ(countSound("music/lose.wav"), 1);
    EXPECT_EQ(DataHelper::getLifeCount(), 0);
}

TEST_F(GameOverDialogTest, TheMapButtonDropsTheBoosterChoiceAndEntersTheMap)
{
    failed->show(true);
    run(1);
    // The choice is made and confirmed before the tap, so the empty list afterwards can only come
    // from leaving for the map.
    failed->boosters().select("addFiveMoves");
    ASSERT_EQ(failed->boosters().selectedBoosters(), std::vector<std::string>{"addFiveMoves"});
    tap(failed->mapButton());
    run(0.5);
    EXPECT_TRUE(failed->boosters().selectedBoosters().empty());
    EXPECT_EQ(mapEntries, 1);
    EXPECT_FALSE(failed->isShow());
}
