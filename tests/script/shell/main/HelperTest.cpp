/*
 * Runs Helper's scene switching, background and foreground handling and search paths, along with
 * the notices shown on the title, using fake scene modules and a recorder in place of real scenes
 * and sound. Helper keeps its modules, hooks and outputs globally, so the fixture registers its
 * own before each test. Entering a scene only schedules the replacement; a Director frame has to
 * run before the running scene changes. Time is driven by hand through the Director, so delays are
 * checked without waiting.
 */
#include "script/shell/Helper.h"

#include "ShellTestSupport.h"
#include "engine/ScriptError.h"
#include "platform/core/Layer.h"
#include "script/shell/DataHelper.h"
#include "script/shell/SaveNotice.h"
#include "platform/core/Director.h"
#include "platform/services/FileUtils.h"

#include <map>

namespace {

using platform::Director;

// A scene module that builds its scene once, counts builds and records what the shell asks.
struct FakeSceneModule {
    platform::ScenePtr scene;
    platform::NodePtr layer;
    int builds = 0;
    bool broken = false;
    std::vector<int> levels;
    int backgrounds = 0;

    // The callbacks hold a pointer to this object, so tests can flip broken or read the counters
    // after registration. The failure is thrown before anything is built. Later entries return the
    // same scene and layer, which lets a test find nodes left over from an earlier visit.
    Helper::SceneModule module() {
        return {[this] {
                    if (broken) throw ScriptError("layout missing");
                    if (!scene) {
                        ++builds;
                        scene = platform::Scene::create();
                        layer = platform::Layer::create();
                        scene->addChild(layer, 0, Helper::TAG_ROOTLAYER);
                    }
                    return scene;
                },
                [this] { return layer; }, [this](int level) { levels.push_back(level); },
                [this] { ++backgrounds; }};
    }
};

// What the music and the lifecycle's neighbours were asked, in order.
struct Recorder {
    std::vector<std::string> calls;
    bool resultDialogShowing = false;
    bool musicPlaying = false;

    // The callbacks are matched by position, and pause, resume and stop have the same signature.
    // Swapping them would still compile and would record the wrong names.
    Helper::SoundOutput output() {
        return {[this](const std::string& effect) { calls.push_back("effect " + effect); },
                [this](const std::string& music) {
                    musicPlaying = true;
                    calls.push_back("play " + music);
                },
                [this] { calls.push_back("pause"); }, [this] { calls.push_back("resume"); },
                [this] { calls.push_back("stop"); }, [this] { return musicPlaying; }};
    }
    // Records how many product ids were asked for, not which ones.
    Helper::LifecycleHooks hooks() {
        return {[this](const std::vector<std::string>& skus) {
                    calls.push_back("inventory " + std::to_string(skus.size()));
                },
                [this] { return resultDialogShowing; }};
    }
};

class HelperTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (auto kind : {Helper::SceneKind::Start, Helper::SceneKind::Cartoon, Helper::SceneKind::Map,
                          Helper::SceneKind::Game}) {
            // Indexing the map creates the fake on first use, and the module registered here
            // points into that element.
            Helper::setSceneModule(kind, scenes[kind].module());
        }
        loading = platform::Scene::create();
        Helper::setLoadingScene([this] { return loading; });
        Helper::setSoundOutput(recorder.output());
        Helper::setLifecycleHooks(recorder.hooks());
    }

    // Runs a frame so a pending scene replacement takes effect.
    void frame(double seconds = Director::kFrameDt) { Director::instance().step(seconds); }

    // A map never moves its elements, which the pointers held by the registered modules rely on. A
    // vector that grows would leave them dangling.
    std::map<Helper::SceneKind, FakeSceneModule> scenes;
    platform::ScenePtr loading;
    Recorder recorder;
};

// The steps form one journey, so every row starts from the scene recorded by the row before. The
// loading scene is shown by the Director but leaves the recorded kind, layer and name as they
// were. The cartoon scene is recorded too, although its name reads "unknown".
TEST_F(HelperTest, RecordsTheRunningSceneButNeverTheLoadingScene) {
    using Helper::SceneKind;
    EXPECT_EQ(Helper::runningInstance(), nullptr);
    EXPECT_EQ(Helper::getCurrentSceneString(), "unknown");

    const struct {
        std::function<void()> enter;
        SceneKind recorded;
        const char* name;
        // It points at the fake's member because that is still null while the table is built and
        // is filled on the first entry.
        platform::ScenePtr* running;  // null: the loading scene
    } steps[] = {
        {Helper::enterStartScene, SceneKind::Start, "StartScene", &scenes[SceneKind::Start].scene},
        {Helper::enterCartoonScene, SceneKind::Cartoon, "unknown", &scenes[SceneKind::Cartoon].scene},
        {Helper::enterLoadingScene, SceneKind::Cartoon, "unknown", nullptr},
        {Helper::enterMapScene, SceneKind::Map, "MapScene", &scenes[SceneKind::Map].scene},
        {Helper::enterLoadingScene, SceneKind::Map, "MapScene", nullptr},
        {[] { Helper::enterGameScene(7); }, SceneKind::Game, "GameScene", &scenes[SceneKind::Game].scene},
        {Helper::enterMapScene, SceneKind::Map, "MapScene", &scenes[SceneKind::Map].scene},
    };
    for (const auto& step : steps) {
        step.enter();
        frame();
        EXPECT_EQ(Helper::runningSceneKind(), step.recorded);
        EXPECT_EQ(Helper::runningInstance(), scenes[step.recorded].layer);
        EXPECT_EQ(Helper::getCurrentSceneString(), step.name);
        EXPECT_EQ(Director::instance().getRunningScene(), step.running ? *step.running : loading);
    }
    // The map was entered twice but built once, and the level number reached the game module a
    // single time.
    EXPECT_EQ(scenes[SceneKind::Map].builds, 1);
    EXPECT_EQ(scenes[SceneKind::Game].levels, std::vector<int>{7});
}

TEST_F(HelperTest, SceneThatFailsToBuildLeavesThePreviousOneRecorded) {
    Helper::enterMapScene();
    frame();
    scenes[Helper::SceneKind::Game].broken = true;
    EXPECT_THROW(Helper::enterGameScene(3), ScriptError);
    // A replacement scheduled before the failure would take effect in this frame, so the map still
    // running shows that none was. The level list stays empty because the level is passed on only
    // after a successful build.
    frame();
    EXPECT_EQ(Helper::getCurrentSceneString(), "MapScene");
    EXPECT_EQ(Director::instance().getRunningScene(), scenes[Helper::SceneKind::Map].scene);
    EXPECT_TRUE(scenes[Helper::SceneKind::Game].levels.empty());
}

TEST_F(HelperTest, EntryClockRestartsOnTitleStoryMapAndForegroundOnly) {
    EXPECT_FALSE(Helper::isJustEnter(1000));  // no entry yet
    Helper::enterMapScene();
    // The elapsed time must be below the threshold, and 0 ms is not below 0.
    EXPECT_FALSE(Helper::isJustEnter());  // no threshold: 0 ms
    frame(0.25);
    EXPECT_TRUE(Helper::isJustEnter(500));
    Helper::enterGameScene(2);
    frame(0.25);
    frame(0.25);
    // 750 ms have passed since the map entry. Returning to the foreground then restarts the clock,
    // so 250 ms later the answer is true again, and after another 500 ms it is false.
    EXPECT_FALSE(Helper::isJustEnter(500));  // the level entry did not restart it
    Helper::enterForeground();
    frame(0.25);
    EXPECT_TRUE(Helper::isJustEnter(500));
    frame(0.5);
    EXPECT_FALSE(Helper::isJustEnter(500));
}

// The coins are left unflushed and the store is restarted after leaving, so they survive only if
// leaving saved them; two rounds of 10 make 20. The game module is told both times although no
// scene was entered, and exit pauses the music rather than stopping it.
TEST_F(HelperTest, BackgroundAndExitSaveTellTheLevelAndPauseMusic) {
    for (const auto leave : {Helper::enterBackground, Helper::onExit}) {
        recorder.calls.clear();
        DataHelper::changeCoin(10);
        leave();
        restartStore();
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"pause"});
    }
    EXPECT_EQ(DataHelper::getCoin(), 20);
    EXPECT_EQ(scenes[Helper::SceneKind::Game].backgrounds, 2);
}

struct ForegroundCase {
    bool musicOn;
    bool resultDialogShowing;
    std::vector<std::string> music;
};

class HelperForegroundTest : public HelperTest, public ::testing::WithParamInterface<ForegroundCase> {};

// With a result dialog showing, the music is resumed and then paused again, in that order. With
// music off neither call is made.
TEST_P(HelperForegroundTest, ResumesMusicUnlessOffOrAResultDialogShows) {
    DataHelper::setMusicEnable(GetParam().musicOn);
    recorder.resultDialogShowing = GetParam().resultDialogShowing;
    Helper::enterForeground();
    EXPECT_EQ(recorder.calls, GetParam().music);

    recorder.calls.clear();
    // The inventory request comes about two seconds after the return, whatever the music setting:
    // nothing has been asked at 1.9 s, and at 2.1 s exactly one request is recorded.
    Director::instance().runFor(1.9);
    EXPECT_TRUE(recorder.calls.empty());
    Director::instance().runFor(0.2);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"inventory 2"});
}

INSTANTIATE_TEST_SUITE_P(Music, HelperForegroundTest,
                         ::testing::Values(ForegroundCase{true, false, {"resume"}},
                                           ForegroundCase{true, true, {"resume", "pause"}},
                                           ForegroundCase{false, false, {}},
                                           ForegroundCase{false, true, {}}));

TEST_F(HelperTest, DownloadedFoldersComeBeforeThePackagedOnes) {
    const std::string root = platform::FileUtils::instance().getWritablePath() + "package/";
    writeWholeFile(root + "leveldata/leveltarget_001.json", R"({"origin": "download"})");
    // Starts from an empty list so that the full order can be compared. Passing false appends, so
    // the root added first is searched first; the empty root gives the packaged folders without a
    // prefix.
    platform::FileUtils::instance().setSearchPaths({});
    ASSERT_TRUE(Helper::addSearchPath(root, false));
    ASSERT_TRUE(Helper::addSearchPath("", false));
    const std::vector<std::string> expected = {root + "hd/", root + "scene/", root + "leveldata/",
                                               root + "particles/", "hd/", "scene/", "leveldata/",
                                               "particles/"};
    EXPECT_EQ(platform::FileUtils::instance().getSearchPaths(), expected);
    EXPECT_EQ(DataHelper::getLevelTarget(1)["origin"], "download");

    // Removing a root takes its four folders with it and leaves the packaged ones. The same level
    // target must then come from the packaged file, so the downloaded content may not linger.
    Helper::removeSearchPath(root);
    EXPECT_EQ(platform::FileUtils::instance().getSearchPaths().size(), 4u);
    EXPECT_EQ(DataHelper::getLevelTarget(1)["origin"], "packaged");
}

TEST_F(HelperTest, PackageAddedDuringTheRunGoesToTheFront) {
    const std::string root = platform::FileUtils::instance().getWritablePath() + "late/";
    ASSERT_TRUE(Helper::addSearchPath(root, true));
    const auto& paths = platform::FileUtils::instance().getSearchPaths();
    // Four packaged folders from the fixture plus four from the new root. Passing true puts the
    // new ones in front, where they win over files of the same name.
    ASSERT_EQ(paths.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(paths[i].starts_with(root)) << paths[i];
}

TEST_F(HelperTest, RefusesContentRootsOutsideTheWritableDirectory) {
    const std::string writable = platform::FileUtils::instance().getWritablePath();
    // The last root begins with the writable path but climbs out of it through "..", so comparing
    // prefixes alone would accept it. A refusal must also leave the list at its four packaged
    // folders.
    for (const auto& root : {std::string("/etc/"), std::string("relative/pkg/"), writable + "../elsewhere/"}) {
        EXPECT_FALSE(Helper::addSearchPath(root, true)) << root;
    }
    EXPECT_EQ(platform::FileUtils::instance().getSearchPaths().size(), 4u);
}

TEST_F(HelperTest, TitleTellsOnceThatADamagedSaveWasKeptAside) {
    writeWholeFile(saveFile(), "not a save");
    // This read loads the store, and the damage is found at that moment, before the title is
    // entered.
    EXPECT_EQ(DataHelper::getCoin(), 0);  // the game goes on from a fresh save
    Helper::enterStartScene();
    const auto& layer = scenes[Helper::SceneKind::Start].layer;
    EXPECT_NE(layer->getChildByName(SaveNotice::NODE_NAME), nullptr);
    // Returning to the title reuses the same layer, so a notice shown twice would appear as a
    // second child. The loop counts matching children, as getChildByName could not tell one from
    // two.
    Helper::enterMapScene();
    Helper::enterStartScene();
    int notices = 0;
    for (const auto& child : layer->getChildren()) notices += child->getName() == SaveNotice::NODE_NAME;
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(readWholeFile(writable / "GameConfig.json.damaged"), "not a save");
}

// Found at start-up and told on the title, once, rather than at the first save after a win.
TEST_F(HelperTest, TitleTellsOnceThatTheDataFolderCannotBeWritten) {
    // A plain file stands where a folder is needed, so nothing can be created below it whatever
    // rights the test runs with. The failed check is remembered until the title is entered.
    writeWholeFile(writable / "file", "x");
    EXPECT_FALSE(SaveNotice::checkDataFolder((writable / "file").string() + "/data/"));
    Helper::enterStartScene();
    const auto& layer = scenes[Helper::SceneKind::Start].layer;
    EXPECT_NE(layer->getChildByName(SaveNotice::UNWRITABLE_NODE_NAME), nullptr);
    Helper::enterMapScene();
    Helper::enterStartScene();
    int notices = 0;
    for (const auto& child : layer->getChildren()) notices += child->getName() == SaveNotice::UNWRITABLE_NODE_NAME;
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(SaveNotice::checkDataFolder(writable.string()));
}

TEST_F(HelperTest, HealthySaveShowsNoNotice) {
    EXPECT_TRUE(SaveNotice::checkDataFolder(writable.string()));
    Helper::enterStartScene();
    EXPECT_EQ(scenes[Helper::SceneKind::Start].layer->getChildByName(SaveNotice::NODE_NAME), nullptr);
    EXPECT_EQ(scenes[Helper::SceneKind::Start].layer->getChildByName(SaveNotice::UNWRITABLE_NODE_NAME), nullptr);
}

}  // namespace
