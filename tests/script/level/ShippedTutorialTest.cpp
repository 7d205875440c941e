// The shipped tutorial file on the shipped levels, through the real level scene and real touches:
// what a new player is taught, level by level.

#include "BoosterSceneFixture.h"

#include "engine/ui/ButtonHelper.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/UiLayoutFile.h"
#include "script/features/TutorialEngine.h"
#include "script/features/TutorialFile.h"
#include "script/shell/ShellFiles.h"

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

json shippedFile()
{
    return json::parse(ShellFiles::readThroughSearchPaths(TutorialFile::FILE_NAME).value());
}

// The name before `name` in the chain: the progress a player has when `name` is next.
std::string before(const json& file, const std::string& name)
{
    const json& chain = file["stepchain"];
    for (std::size_t k = 1; k < chain.size(); ++k) {
        if (chain[k] == name)
            return chain[k - 1];
    }
    ADD_FAILURE() << name << " is not in the chain after its first place";
    return {};
}

std::vector<int> holes(const json& actions)
{
    for (const json& action : actions) {
        if (action["action"] == "HightLightChessOnMask")
            return action["chess"].get<std::vector<int>>();
    }
    return {};
}

class ShippedTutorial : public BoosterSceneTest {
protected:
    GameTestContext::Setup assets() const override
    {
        GameTestContext::Setup setup = GameTestContext::Setup::packagedGame();
        setup.searchPaths.push_back(std::string(VEMKO_SOURCE_DIR) + "/tests/script/features/layouts");
        return setup;
    }

    void SetUp() override
    {
        BoosterSceneTest::SetUp();
        LevelViewer::setLevelReader(&ShellFiles::readThroughSearchPaths);
        // The tutorial's dialogs, hand and arrow, kept by the title screen for the run.
        title = UiLayoutParser::parse("TutorialObjects.json");
        for (const char* name : {"TutortialDialog", "storyPanel", "TutorialHand", "TutorialArrow"})
            kept.push_back(named(name));
        TutorialEngine::resetInstance();
        TutorialEngine::setReader(nullptr);
        Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
    }

    void TearDown() override
    {
        ButtonHelper::instance().enableAllDisabledButton();
        TutorialEngine::resetInstance();
        LevelViewer::setLevelReader(nullptr);
        BoosterSceneTest::TearDown();
    }

    // A player whose progress is `last` (none: a new player) enters the level through the shell.
    LevelViewer& playWithProgress(int level, const std::optional<std::string>& last)
    {
        if (last)
            DataHelper::setLastCompleteTutorial(*last);
        for (int won = 1; won < level; ++won)
            DataHelper::setLevelStar(won, 1);
        TutorialEngine::getInstance().init();
        Helper::enterGameScene(level);
        platform::Director::instance().drawFrame();
        EXPECT_TRUE(runUntilPlayable());
        return *LevelViewer::instance();
    }

    bool swapped(LevelViewer& scene, int from, int to)
    {
        const int moves = scene.session.moveTimes;
        drag(from, to);
        run(0.1);
        const bool moved = !scene.session.canTouch || scene.session.moveTimes != moves;
        runUntilPlayable();
        return moved;
    }

    platform::NodePtr named(const std::string& name) { return ObjectCreator::instance().getObjectByName(name); }
    TutorialEngine& engine() { return TutorialEngine::getInstance(); }
    TutorialMask& mask() { return *engine().tutorialMask(); }
    bool onScreen(const std::string& name)
    {
        const platform::NodePtr node = named(name);
        return node && node->getParent() == LevelViewer::UILayer.get() && node->isVisible();
    }

    platform::NodePtr title;
    std::vector<platform::NodePtr> kept;
};

} // namespace

TEST_F(ShippedTutorial, ANewPlayersFirstLevelAcceptsOnlyTheTaughtSwapThenPlayGoesOn)
{
    LevelViewer& scene = playWithProgress(1, std::nullopt);
    ASSERT_EQ(engine().tutorialName(), "FirstSwap");
    ASSERT_TRUE(engine().isStarted());
    EXPECT_TRUE(mask().isVisible());
    EXPECT_EQ(mask().holeCount(), 4u);
    EXPECT_TRUE(onScreen("TutorialHand"));
    EXPECT_TRUE(onScreen("TutortialDialog"));
    EXPECT_FALSE(named("TutorialOKButton")->isVisible()) << "the swap itself goes on, not a button";
    const int moves = scene.session.moveTimes;

    // The hand points the red piece up into the gap between the reds; nothing else moves.
    EXPECT_FALSE(swapped(scene, 50, 51));
    EXPECT_FALSE(swapped(scene, 40, 49));
    EXPECT_EQ(scene.session.moveTimes, moves);
    EXPECT_TRUE(swapped(scene, 59, 50));
    EXPECT_EQ(scene.session.moveTimes, moves - 1);
    EXPECT_GT(scene.features.hud.scoreBar().getScore(), 0) << "the taught swap lines up three";

    EXPECT_FALSE(mask().isVisible());
    EXPECT_FALSE(onScreen("TutorialHand"));
    EXPECT_FALSE(onScreen("TutortialDialog"));
    EXPECT_FALSE(scene.session.isHintDisable);
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "FirstSwap");
    EXPECT_FALSE(engine().isStarted());
    for (int cell = 1; cell <= scene.leveldata().cellCount(); ++cell)
        EXPECT_TRUE(scene.leveldata().at(cell)->canSwap) << "cell " << cell;
}

// Each in-level booster at the level that unlocks it: the button is pointed at and is the only
// thing that takes a touch; then the one cell it is taught on.
struct BoosterLesson {
    int level;
    const char* lesson;
    const char* booster;
};

void PrintTo(const BoosterLesson& lesson, std::ostream* out) { *out << lesson.lesson << " at level " << lesson.level; }

class ShippedBoosterLesson : public ShippedTutorial, public ::testing::WithParamInterface<BoosterLesson> {};

TEST_P(ShippedBoosterLesson, TheButtonThenTheCellThenPlayGoesOn)
{
    const BoosterLesson& row = GetParam();
    const json file = shippedFile();
    const std::string place = std::string(row.lesson) + "Place";
    const std::vector<int> cell = holes(file[place]["StartAction"]);
    ASSERT_EQ(cell.size(), 1u);
    const std::string holder = file[row.lesson]["CompleteTrigger"]["buttonname"];

    LevelViewer& scene = playWithProgress(row.level, before(file, row.lesson));
    ASSERT_EQ(engine().tutorialName(), row.lesson);
    ASSERT_TRUE(engine().isStarted());
    EXPECT_TRUE(onScreen("TutorialArrow"));
    EXPECT_EQ(mask().holeCount(), 1u);
    shot(std::string("lesson-") + row.lesson);
    EXPECT_FALSE(swapped(scene, 41, 42)) << "the board waits for the booster";

    const int count = DataHelper::getChartboosterCount(row.booster);
    tapButton(row.booster);
    run(0.05);
    ASSERT_EQ(engine().tutorialName(), place);
    EXPECT_TRUE(engine().isStarted());
    EXPECT_FALSE(onScreen("TutorialArrow"));
    EXPECT_TRUE(onScreen("TutorialHand"));
    EXPECT_TRUE(bar().isHasBooster());
    shot("lesson-" + place);

    // Neither another cell nor a finger that slides off the board takes or drops the booster; the
    // taught cell does.
    tapCell(cell[0] + 1);
    const platform::Vec2 offBoard = screenPoint(14) + platform::Vec2(0, 2.0f * static_cast<float>(GridModel::instance().GridHeight));
    touches().touchBegan(screenPoint(cell[0]));
    touches().touchMoved(offBoard);
    touches().touchEnded(offBoard);
    run(0.05);
    EXPECT_TRUE(bar().isHasBooster());
    EXPECT_EQ(DataHelper::getChartboosterCount(row.booster), count);
    EXPECT_EQ(engine().tutorialName(), place);
    tapCell(cell[0]);
    ASSERT_TRUE(runUntilSettled());
    EXPECT_EQ(DataHelper::getChartboosterCount(row.booster), count - 1);
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), place);
    EXPECT_FALSE(onScreen("TutorialHand"));
    if (engine().tutorialName() && engine().isStarted())
        return;  // the level's next lesson has begun at once
    EXPECT_FALSE(mask().isVisible());
    EXPECT_FALSE(scene.session.isHintDisable);
    EXPECT_TRUE(scene.leveldata().at(cell[0])->canSwap) << "play goes on";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedBoosterLesson,
                         ::testing::Values(BoosterLesson{2, "Spoon", "removeOneChess"},
                                           BoosterLesson{3, "RowRocket", "matchLRow"},
                                           BoosterLesson{6, "AreaBomb", "removeNine"},
                                           BoosterLesson{9, "ColourWave", "removeSameColor"}),
                         [](const auto& info) { return std::string(info.param.lesson); });

// Every lesson closed by its OK button (the obstacles and the specials): it starts with its
// level's play, cuts its holes, locks the board, and the OK button frees the board again.
TEST_F(ShippedTutorial, EveryExplainedLessonStartsAtItsLevelAndItsOKButtonFreesTheBoard)
{
    const json file = shippedFile();
    std::vector<std::string> lessons;
    for (const json& name : file["stepchain"]) {
        const json& entry = file[name.get<std::string>()];
        if (entry["StartTrigger"]["event"] == "StartPlay" && entry["CompleteTrigger"].value("buttonname", "") == "TutorialOKButton")
            lessons.push_back(name);
    }
    ASSERT_GE(lessons.size(), 15u);
    for (const std::string& lesson : lessons) {
        SCOPED_TRACE(lesson);
        const json& entry = file[lesson];
        const int level = entry["StartTrigger"]["level"];
        TutorialEngine::resetInstance();
        LevelViewer& scene = playWithProgress(level, before(file, lesson));
        ASSERT_EQ(engine().tutorialName(), lesson);
        ASSERT_TRUE(engine().isStarted());
        EXPECT_TRUE(mask().isVisible());
        EXPECT_EQ(mask().holeCount(), holes(entry["StartAction"]).size());
        for (int cell : holes(entry["StartAction"]))
            EXPECT_TRUE(cell > kColumns && cell <= scene.leveldata().cellCount()) << "cell " << cell << " is not on the board";
        EXPECT_TRUE(onScreen("TutortialDialog"));
        shot("lesson-" + lesson);
        EXPECT_TRUE(scene.session.isHintDisable);
        for (int cell = 1; cell <= scene.leveldata().cellCount(); ++cell)
            ASSERT_FALSE(scene.leveldata().at(cell)->canSwap) << "cell " << cell;

        tap(centreOf(*named("TutorialOKButton")));
        EXPECT_EQ(DataHelper::getLastCompleteTutorial(), lesson);
        if (engine().tutorialName() && engine().isStarted())
            continue;  // the level's next lesson has begun at once
        EXPECT_FALSE(mask().isVisible());
        EXPECT_FALSE(scene.session.isHintDisable);
        EXPECT_FALSE(onScreen("TutortialDialog"));
    }
}

// The chain follows the shipped levels: a lesson never waits for a level before the one the
// player has just been taught.
TEST_F(ShippedTutorial, TheChainRunsInTheOrderOfTheLevels)
{
    const TutorialFile::Content content = TutorialFile::read(&ShellFiles::readThroughSearchPaths);
    int last = 0;
    for (const std::string& name : content.stepchain) {
        const TutorialFile::Entry* entry = content.entry(name);
        ASSERT_TRUE(entry && entry->StartTrigger && entry->StartTrigger->level) << name;
        EXPECT_GE(*entry->StartTrigger->level, last) << name;
        last = *entry->StartTrigger->level;
    }
    EXPECT_EQ(content.stepchain.front(), "FirstSwap");
}
