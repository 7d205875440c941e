/*
 * Runs the real start-up once, against temporary folders and a simulated clock, and then inspects
 * what it left behind. The log sink collects the lines that show the order of the steps. The suite
 * shares one director, one scene stack and one save store, so tests that show the loading scene
 * put the title back before they end. The last tests need no start-up: they check the seed
 * calculation and the command line parser alone.
 */
#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Director.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/services/FileUtils.h"
#include "script/meta/StartScene.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/Main.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// One start-up per process, on a simulated clock, with packaged data and a downloaded content
// root in temporary folders. The packaged folder holds the build's screens and pictures (the title
// is built from them), the build's tuning with one coin pack of its own, and two levels.
class Startup : public ::testing::Test {
protected:
    // Everything that Main::run reads must be ready before it is called: data files, search paths,
    // save store, clock and log sink.
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("vemko-startup-" + std::to_string(::getpid()));
        fs::create_directories(root / "config");
        fs::create_directories(root / "packaged/leveldata");
        for (const char* folder : {"hd", "scene", "particles"})
            fs::copy(fs::path(VEMKO_ASSET_DIR) / folder, root / "packaged" / folder, fs::copy_options::recursive);
        // The temporary input stream is closed at the end of this statement, before the same file
        // is opened for writing and emptied.
        nlohmann::json tuning = nlohmann::json::parse(std::ifstream(root / "packaged/hd/gameconfig.json"));
        // This one product id is what the foreground test expects to be asked for.
        tuning["buyCoinCount"] = nlohmann::json::parse(R"({"1": {"sku": "coins1"}})");
        std::ofstream(root / "packaged/hd/gameconfig.json") << tuning.dump();
        fs::create_directories(root / "writable/download/leveldata");
        // Level 1 exists in both places with different text and level 2 only in the package, so
        // the content read shows which folder served it.
        std::ofstream(root / "packaged/leveldata/leveldata_001.json") << "{\"from\": \"packaged\"}";
        std::ofstream(root / "packaged/leveldata/leveldata_002.json") << "{\"from\": \"packaged\"}";
        std::ofstream(root / "writable/download/leveldata/leveldata_001.json") << "{\"from\": \"download\"}";
        // Keeps settings that follow this variable inside the temporary folder instead of the
        // user's own.
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);

        auto& files = platform::FileUtils::instance();
        files.setSearchPaths({});
        files.setResourceRoot((root / "packaged").string());
        files.setWritablePath((root / "writable").string());
        UserDefault::load(files.getWritablePath());
        HostSettings::instance().encryptSave = false;
        // Recorded before Main::run, whose search paths then put the download folder ahead of the
        // packaged one.
        DataHelper::setSearchPath(files.getWritablePath() + "download/");
        UserDefault::load(files.getWritablePath());

        auto& director = platform::Director::instance();
        director.reset();
        director.useSimulatedClock();
        // Installed before the run so that its first step is caught as well.
        XLog::setSink([](const std::string& line) { log().push_back(line); });
        platform::AudioEngine::instance().useSilentBackend();
        const auto options = Main::parseCommandLine({"--seed", "42", "--network", "off", "--headless"});
        StartupOptions startup = *options;
        startup.windowSize = platform::Size(768, 1024);
        started = Main::run(startup);
        // Taken before the first frame, while the loading scene is still the running one.
        sceneAfterRun = director.getRunningScene();
        // Enough frames for the loading scene to run its callback and for the title to replace it.
        for (int frame = 0; frame < 3; ++frame) {
            director.step(platform::Director::kFrameDt);
        }
    }
    static void TearDownTestSuite() {
        XLog::setSink({});
        platform::Director::instance().reset();
        fs::remove_all(root);
    }

    // A function-local static is built on first use, so it exists whenever the sink is called. It
    // is not cleared between tests and also holds their lines.
    static std::vector<std::string>& log() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Index of the first line that contains the text, or npos if there is none.
    static std::size_t lineOf(const std::string& text) {
        for (std::size_t i = 0; i < log().size(); ++i) {
            if (log()[i].find(text) != std::string::npos) {
                return i;
            }
        }
        return std::string::npos;
    }

    // Static because the suite's set-up is static and runs once for all the tests.
    static inline fs::path root;
    static inline bool started = false;
    static inline platform::ScenePtr sceneAfterRun;
};

TEST_F(Startup, RunsItsStepsInOrder) {
    ASSERT_TRUE(started);
    const char* steps[] = {"Main:\tengine layer",      "Main:\tmodules",        "Main:\tengine settings", "Main:\tevent centre and sound cache",
                           "Main:\tdata folder",      "Main:\tsearch paths",      "Main:\trandom seed\t42", "Main:\tscreen size",
                           "UiLayoutParser.XScale:",   "Main:\tlifecycle",      "Main:\tadvert policy",
                           "Main:\tloading scene",     "Main:\tscene modules",  "Main:\tshared sheets",
                           "Main:\ttitle scene"};
    std::size_t previous = 0;
    for (const char* text : steps) {
        const std::size_t line = lineOf(text);
        ASSERT_NE(line, std::string::npos) << text;
        EXPECT_GE(line, previous) << text;
        previous = line;
    }
}

// The first check uses the scene saved right after the run, the rest use the state after the extra
// frames. The callback slot is empty by then because the callback has been used.
TEST_F(Startup, ShowsTheLoadingSceneFirstAndThenTheTitle) {
    EXPECT_EQ(sceneAfterRun, LoadingScene::getScene());
    EXPECT_EQ(platform::Director::instance().getRunningScene(), StartScene::getScene());
    EXPECT_EQ(Helper::runningInstance(), StartScene::getLayer());
    EXPECT_EQ(Helper::getCurrentSceneString(), "StartScene");
    EXPECT_FALSE(LoadingScene::hasLoadingCallback());
}

TEST_F(Startup, SetsTheDefaultTextureFormat) {
    EXPECT_EQ(platform::Texture::getDefaultPixelFormat(), platform::PixelFormat::RGBA4444);
}

TEST_F(Startup, FixesTheScreenAndTheLayoutScale) {
    EXPECT_EQ(platform::Director::instance().getWinSize(), platform::Size(768, 1024));
    // For this window the expected values equal 1024/1920 and 768/1080; MinScale is the smaller of
    // the two.
    EXPECT_NEAR(UiLayoutParser::MinScale, 0.533333, 1e-6);
    EXPECT_NEAR(UiLayoutParser::XScale, 0.711111, 1e-6);
}

TEST_F(Startup, DownloadedContentComesBeforeThePackagedFiles) {
    const auto& files = platform::FileUtils::instance();
    // Both names are given without a folder, so the order of the search paths decides which copy
    // is returned.
    EXPECT_EQ(*files.getDataFromFile("leveldata_001.json"), "{\"from\": \"download\"}");
    EXPECT_EQ(*files.getDataFromFile("leveldata_002.json"), "{\"from\": \"packaged\"}");
}

TEST_F(Startup, HostFlagsReachTheHostSettings) { EXPECT_FALSE(isPlayerNetworkConnected()); }

TEST_F(Startup, ExitAndBackgroundNoticesSaveThePlayerData) {
    const std::string save = (root / "writable/GameConfig.json").string();
    const char* notices[] = {Main::EXIT_EVENT, platform::Window::kBackgroundNotice};
    for (const char* notice : notices) {
        // The notice's own name is the value saved, so the second round cannot pass on text left
        // by the first. The file is read straight after the post, which means the save must be
        // finished when post returns.
        UserDefault::setKeyValue("probe", notice);
        platform::NotificationCenter::instance().post(notice);
        std::ifstream file(save);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(notice), std::string::npos) << notice;
    }
}

TEST_F(Startup, ForegroundNoticeReachesTheShell) {
    // Coming back asks the store for unrecorded purchases a little later.
    int queries = 0;
    std::vector<std::string> asked;
    Helper::LifecycleHooks hooks;
    // The hook refers to local variables, so it has to be cleared before this test returns.
    hooks.queryInventory = [&](const std::vector<std::string>& skus) {
        ++queries;
        asked = skus;
    };
    Helper::setLifecycleHooks(hooks);
    platform::NotificationCenter::instance().post(platform::Window::kForegroundNotice);
    // Simulated time, long enough to pass the delay before the query.
    platform::Director::instance().runFor(2.5);
    Helper::setLifecycleHooks({});
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"coins1"}));
}

TEST_F(Startup, LoadingSceneRunsOnlyTheLastQueuedCallbackOneFrameAfterEachEntry) {
    auto& director = platform::Director::instance();
    std::vector<std::string> runs;
    for (int showing = 1; showing <= 2; ++showing) {
        // There is a single slot: the second call replaces this callback, which must never run.
        LoadingScene::setLoadingCallback([&] { runs.push_back("replaced"); });
        LoadingScene::setLoadingCallback([&, showing] { runs.push_back("callback " + std::to_string(showing)); });
        Helper::enterLoadingScene();
        director.step(platform::Director::kFrameDt);  // the swap: the scene enters
        EXPECT_EQ(director.getRunningScene(), LoadingScene::getScene());
        // On the frame of the swap the callback has not run yet, so the count is still that of the
        // previous showing.
        EXPECT_EQ(runs.size(), static_cast<std::size_t>(showing - 1));
        director.step(platform::Director::kFrameDt);  // one frame later
        // One frame more than needed, to show that the callback does not run twice.
        director.step(platform::Director::kFrameDt);
        EXPECT_EQ(runs.size(), static_cast<std::size_t>(showing));
        // Back to the title, so that the next entry is a real change of scene again.
        director.replaceScene(StartScene::getScene());
        director.step(platform::Director::kFrameDt);
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"callback 1", "callback 2"}));
}

TEST_F(Startup, FailingCallbackReachesTheTrapAndIsNotRunAgain) {
    auto& director = platform::Director::instance();
    int runs = 0;
    // Counts before it throws, so a second run would show even though the callback never
    // completes.
    LoadingScene::setLoadingCallback([&] {
        ++runs;
        throw std::runtime_error("loading callback failed");
    });
    Helper::enterLoadingScene();
    director.runFor(0.1);
    EXPECT_EQ(runs, 1);
    // The trap writes the message to the log, where the sink picks it up.
    EXPECT_NE(lineOf("loading callback failed"), std::string::npos);
    // The slot is emptied although the callback failed; entering the scene again therefore runs
    // nothing and the count stays at 1.
    EXPECT_FALSE(LoadingScene::hasLoadingCallback());
    director.replaceScene(StartScene::getScene());
    director.step(platform::Director::kFrameDt);
    Helper::enterLoadingScene();
    director.runFor(0.1);
    EXPECT_EQ(runs, 1);
    director.replaceScene(StartScene::getScene());
    director.step(platform::Director::kFrameDt);
}

TEST_F(Startup, EnteringWithoutACallbackChangesNothing) {
    auto& director = platform::Director::instance();
    Helper::enterLoadingScene();
    director.runFor(0.1);
    // Without a callback nothing leads away from the loading scene, so it is still running after
    // several frames.
    EXPECT_EQ(director.getRunningScene(), LoadingScene::getScene());
    director.replaceScene(StartScene::getScene());
    director.step(platform::Director::kFrameDt);
}

// A time in seconds and the seed expected from it.
struct SeedCase {
    std::int64_t seconds;
    std::uint64_t seed;
};

TEST(StartupSeed, LastNineDigitsReversed) {
    const SeedCase cases[] = {
        {1767145200, 2541767},     // "0025417671" -> "002541767"
        {2767145200, 2541767},     // only the leading digit differs: the same seed
        {123456789, 987654321},    // nine digits: all of them
        {1234, 4321},
        {1767145201, 102541767},
    };
    // The last digit of the time becomes the leading digit of the seed, so 1767145200 and
    // 1767145201 give seeds 100000000 apart. Short times are not padded: 1234 gives 4321, not
    // 432100000.
    for (const auto& c : cases) {
        EXPECT_EQ(Main::seedFromTime(c.seconds), c.seed) << c.seconds;
    }
}

// Arguments with the expected outcome; the last two fields are compared only when parsing
// succeeds.
struct CommandLineCase {
    std::vector<std::string> arguments;
    bool ok;
    std::vector<std::string> hostArguments;
    std::optional<std::uint64_t> seed;
};

TEST(StartupCommandLine, HostFlagsGoToTheHostAndTheRestToTheApp) {
    const CommandLineCase cases[] = {
        {{}, true, {}, std::nullopt},
        {{"--seed", "7"}, true, {}, 7},
        {{"--network", "off", "--seed", "9", "--billing", "on"}, true, {"--network", "off", "--billing", "on"}, 9},
        {{"--encrypt-save", "maybe"}, false, {}, std::nullopt},
        {{"--network"}, false, {}, std::nullopt},
        {{"--no-such-flag"}, false, {}, std::nullopt},
    };
    // In the mixed row the seed is taken out and the host flags keep their order and their values.
    // A bad value, a missing value and an unknown flag all refuse the whole command line.
    for (const auto& c : cases) {
        std::string error;
        const auto options = Main::parseCommandLine(c.arguments, &error);
        ASSERT_EQ(options.has_value(), c.ok) << error;
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(error.empty(), c.ok);
        if (options) {
            EXPECT_EQ(options->hostArguments, c.hostArguments);
            EXPECT_EQ(options->app.seed, c.seed);
        }
    }
}

} // namespace
