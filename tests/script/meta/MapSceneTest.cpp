#include "MapSceneFixture.h"

#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "script/features/TutorialEngine.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/PlayDialog.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShellFiles.h"
#include "tests/script/level/LevelSceneFixture.h"

namespace {

class MapSceneHubTest : public MapSceneTest {};

// Every picture, font, animation and action the map's layout and decoration list name is there:
// building and entering the map logs no warning.
TEST_F(MapSceneHubTest, MapBuildsFromThePackagedDataWithoutWarnings)
{
    std::vector<std::string> warnings;
    const int level = XLog::level;
    XLog::level = XLog::WARN;
    XLog::setSink([&warnings](const std::string& line) { warnings.push_back(line); });
    openLevels(20);
    enterMap();
    run(1);
    XLog::setSink({});
    XLog::level = level;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(map().animationContainer.size(), MapScene::instance()->animationConfig.size());
    EXPECT_EQ(static_cast<int>(map().bgContainer.size()), GameConfig::instance().getInt("BGCount"));
}

TEST_F(MapSceneHubTest, SecondCreateReturnsTheSameScene)
{
    std::shared_ptr<MapScene> first = MapScene::create();
    platform::NodePtr map = first->mapInstance;
    EXPECT_EQ(MapScene::create(), first);
    EXPECT_EQ(MapScene::create()->mapInstance, map);
    EXPECT_EQ(MapHost::installed(), first.get());
    EXPECT_TRUE(LevelViewer::instance()) << "the level scene is built with the map";
}

// A tuning (a content package may bring one) naming more levels than the map's layout has: the
// map is refused at the first missing marker, before anything is made for the levels named, and
// nothing half-built is kept for the next entry.
TEST_F(MapSceneHubTest, MoreLevelsThanTheLayoutHasAreRefusedBeforeAnyIsMade)
{
    nlohmann::json tuning = nlohmann::json::parse(*ShellFiles::readPackaged(GameConfig::FILE_NAME));
    const int shipped = tuning["TotalLevelCount"].get<int>();
    {
        tuning["TotalLevelCount"] = 2000000000;
        const std::string text = tuning.dump();
        const GameConfig::Reader reader = [text](const std::string&) { return std::optional(text); };
        GameConfig::instance() = GameConfig(reader, reader);
        struct TuningBack {
            ~TuningBack() { GameConfig::instance() = GameConfig(ShellFiles::readThroughSearchPaths, ShellFiles::readPackaged); }
        } tuningBack;
        try {
            MapScene::create();
            ADD_FAILURE() << "the map was built";
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("level_" + std::to_string(shipped + 1)), std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(MapScene::instance());
        EXPECT_FALSE(Map::instance());
    }
    const std::shared_ptr<MapScene> scene = MapScene::create();
    ASSERT_TRUE(scene->mapInstance);
    EXPECT_TRUE(map().holder(shipped));
    EXPECT_FALSE(map().holder(shipped + 1));
}

// A level's start with no life left opens the buy-lives dialog, not the start dialog.
TEST_F(MapSceneHubTest, NoLifeLeftStartsNoLevel)
{
    openLevels(2);
    enterMap();
    DataHelper::setLifeCount(0);
    MapScene::showPlayDialog(1);
    run(0.5);
    EXPECT_TRUE(BuyLifeDialog::isShow());
    EXPECT_FALSE(PlayDialog::isShow());
    BuyLifeDialog::instance()->close();
    run(0.5);
    DataHelper::setLifeCount(3);
    MapScene::showPlayDialog(1);
    run(0.5);
    EXPECT_TRUE(PlayDialog::isShow());
    EXPECT_EQ(MapScene::instance()->level, 1);
    EXPECT_EQ(Helper::runningSceneKind(), Helper::SceneKind::Map);
}

// A lesson that opens the start dialog on the map opens it for the highest opened level; once the
// map is gone the lesson has no map to set it on.
TEST_F(MapSceneHubTest, ALessonOpensTheStartDialogOfTheHighestOpenedLevel)
{
    openLevels(3);
    enterMap();
    TutorialEngine::getInstance().showMapPlayDialog();
    ASSERT_TRUE(runUntil([] { return PlayDialog::isShow(); }, 2));
    EXPECT_EQ(PlayDialog::instance()->level(), 3);

    MapScene::resetInstance();
    TutorialEngine::getInstance().showMapPlayDialog();
    run(0.1);
    EXPECT_FALSE(MapScene::instance());
}

// The whole road through the real scenes: from the title the play button leads through the
// loading scene to the map, a tap on level 1 opens its start dialog, whose play takes a life, one
// matching swap wins it, the complete dialog's next leads back to the map, whose entry sequence
// reveals level 2, and the life is back.
TEST_F(MapSceneHubTest, TitleToMapToAWonLevelAndBackRevealsTheNextLevel)
{
    LevelText level = plainLevel();
    level.target = R"({"starscore":[10,20,30],"coinParameters":[1,2,3],"drop1":{"id":1001,"count":3}})";
    level.moves = 2;
    LevelViewer::setLevelReader([level](const std::string& file) -> std::optional<std::string> {
        if (file == LevelFile::fileName(1))
            return levelJson(level);
        if (file == LevelTarget::fileName(1))
            return level.target;
        return platform::FileUtils::instance().getDataFromFile(file);
    });
    struct ReaderBack {
        ~ReaderBack()
        {
            LevelViewer::setLevelReader([](const std::string& file) { return platform::FileUtils::instance().getDataFromFile(file); });
        }
    } readerBack;
    DataHelper::setHasEnteredCartoonScene(true);
    Helper::enterStartScene();
    run(0.1);
    const auto centre = [](const platform::Node& node) {
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    };
    tap(centre(*StartScene::instance()->playButton()));
    ASSERT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Map; }, 2));
    run(0.5);
    EXPECT_TRUE(map().holder(2)->button->isLocked());
    tap(buttonPoint(1));
    ASSERT_TRUE(runUntil([] { return PlayDialog::isShow(); }, 1));
    run(0.5);
    tap(centre(*PlayDialog::instance()->playButton()));
    ASSERT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Game; }, 3));
    EXPECT_EQ(DataHelper::getLifeCount(), LifeBar::MAX_LIFE_COUNT - 1) << "the start took a life";
    LevelViewer& scene = *LevelViewer::instance();
    ASSERT_TRUE(runUntil([&scene] { return scene.session.canTouch && scene.session.state == GameState::GAMESTATE_GAMING; }, 10));
    const auto cellPoint = [&scene](int index) {
        return scene.convertToWorldSpace({static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
    };
    touches().touchBegan(cellPoint(12));
    touches().touchMoved(cellPoint(21));
    touches().touchEnded(cellPoint(21));
    ASSERT_TRUE(runUntil([&scene] { return scene.features.dialogs.complete->isShow(); }, 30));
    EXPECT_EQ(DataHelper::getLevelStar(2), 0);
    run(1.0);
    tap(centre(scene.features.dialogs.complete->nextButton()));
    ASSERT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Map; }, 5));
    EXPECT_EQ(MapScene::instance()->getNewLevel(), 2);
    EXPECT_TRUE(map().holder(2)->button->isLocked()) << "shown locked until the reveal";
    ASSERT_TRUE(runUntil([this] { return !map().holder(2)->button->isLocked(); }, 3));
    EXPECT_EQ(LevelButton::getButtonSelfIconLevel(), 2);
    EXPECT_EQ(DataHelper::getLifeCount(), LifeBar::MAX_LIFE_COUNT) << "the win gave it back";
}

}  // namespace
