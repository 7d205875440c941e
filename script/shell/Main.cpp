/*
 * Takes the program from its command line to the loading scene on screen. Arguments are first
 * split and checked without touching the live settings; the run then installs the error trap,
 * applies the settings and carries out the start-up steps in a fixed order inside that trap. The
 * last step shows the loading scene with a callback already queued. That callback, run later by
 * the scheduler, registers the scene modules, caches the shared sheets and enters the first scene.
 */
#include "script/shell/Main.h"

#include "engine/DeviceScreen.h"
#include "engine/ErrorTrap.h"
#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/SoundManager.h"
#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/ObjectOperator.h"
#include "platform/core/Director.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Random.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/services/FileUtils.h"
#include "platform/services/HttpClient.h"
#include "script/meta/CartoonScene.h"
#include "script/meta/MapScene.h"
#include "script/meta/StartScene.h"
#include "script/online/AdUtil.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/SaveNotice.h"

#include <algorithm>
#include <ctime>

namespace {

// Logs the step about to begin, so after a failure the last such line in the log tells how far
// start-up got.
void step(const char* name) { XLog::info("Main:", name); }

bool readHostSettings(const std::vector<std::string>& arguments) {
    auto& settings = HostSettings::instance();
    // The file goes first and the arguments second, so a flag on the command line wins over the
    // file. A bad file only warns, while a bad argument stops the start.
    if (const auto path = HostSettings::defaultFilePath(); path && !settings.loadFile(*path)) {
        XLog::warn("Main:", "host settings file is not a JSON object", *path);
    }
    std::string error;
    if (!settings.applyArguments(arguments, &error)) {
        XLog::error("Main:", error);
        return false;
    }
    return true;
}

void mountSearchPaths() {
    step("search paths");
    if (const auto root = DataHelper::getSearchPath()) {
        Helper::addSearchPath(*root, false);
    }
}

void seedRandom(const std::optional<std::uint64_t>& fixedSeed) {
    // A fixed seed makes a run repeatable. The chosen seed is logged below, so a run seeded from
    // the clock can be repeated too.
    const std::uint64_t seed = fixedSeed.value_or(Main::seedFromTime(std::time(nullptr)));
    platform::gameRandom().seed(seed);
    XLog::info("Main:", "random seed", seed);
}

void fixScreenSize(const StartupOptions& options) {
    auto& director = platform::Director::instance();
    // Without a requested window size the director's current size is used, and setting it again
    // changes nothing.
    const platform::Size window = options.windowSize.value_or(director.getWinSize());
    director.setWinSize(window);
    // The original size must be read before width and height are overwritten below. With a device
    // width of 720 and a window 540 wide, originalWidth becomes 720 and width 540; with no device
    // width both become 540.
    DeviceScreen::originalWidth = DeviceScreen::width.value_or(window.width);
    DeviceScreen::originalHeight = DeviceScreen::height.value_or(window.height);
    DeviceScreen::width = window.width;
    DeviceScreen::height = window.height;
    UiLayoutParser::setDesignResolutionSize(Main::DESIGN_WIDTH, Main::DESIGN_HEIGHT, UiLayoutParser::EXACT_FIT);
}

void wireLifecycle() {
    step("lifecycle");
    // Needs the event centre initialised, which mainSequence does earlier.
    EventCenter::instance().registerListener(Main::EXIT_EVENT, nullptr, "Helper.onExit",
                                             [](const EventCenter::Args&) { Helper::onExit(); });
    // Notices with other names are ignored, since the observer receives the name and picks out
    // these two.
    platform::NotificationCenter::instance().addObserver([](const std::string& name) {
        if (name == platform::Window::kBackgroundNotice) {
            Helper::enterBackground();
        } else if (name == platform::Window::kForegroundNotice) {
            Helper::enterForeground();
        }
    });
}

void mainSequence(const StartupOptions& options) {
    step("modules");
    // Set first, so that errors in the later steps already reach the reporter.
    ErrorTrap::setReporter(&UserReport::reportError);
    Helper::setLoadingScene(&LoadingScene::getScene);
    // Dialogs that layouts show open on the running scene's layer.
    ObjectOperator::instance().setDialogHost([] { return Helper::runningInstance(); });
    platform::HttpClient::instance().attachToDirector();
    platform::HttpClient::instance().setNetworkConnectedProbe([] { return isPlayerNetworkConnected(); });

    step("engine settings");
    // This becomes the format that the loading scene saves before loading its own sheet and
    // restores afterwards.
    platform::Texture::setDefaultPixelFormat(platform::PixelFormat::RGBA4444);

    step("event centre and sound cache");
    EventCenter::instance().init();
    SoundManager::instance().init();

    step("data folder");
    // Found now rather than at the first save, after a win that would then be lost.
    SaveNotice::checkDataFolder(platform::FileUtils::instance().getWritablePath());
    mountSearchPaths();
    seedRandom(options.app.seed);
    Helper::addSearchPath("", false);

    step("screen size");
    // Has to come before the loading scene is built, because that layer takes its size from the
    // director when created.
    fixScreenSize(options);
    wireLifecycle();

    step("advert policy");
    AdUtil::requestConfiguration();
    // Queued before the scene runs, since the scene's entry starts the timer that uses it. The
    // lambda holds its own copy of enterFirstScene, because it runs after this function has
    // returned.
    LoadingScene::setLoadingCallback([enter = options.enterFirstScene] { Main::startupCallback(enter); });
    step("loading scene");
    platform::Director::instance().runWithScene(LoadingScene::getScene());
}

} // namespace

void Main::loadEngine() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // Set before the work, so a nested call returns at once as well.
    loaded = true;
    ErrorTrap::install();
    DeviceScreen::load(-1, -1);
    step("engine layer");
}

std::uint64_t Main::seedFromTime(std::int64_t seconds) {
    // Reversing puts the fastest-changing digit first, so starts one second apart get widely
    // different seeds. For 1700000123 the reversed text is 3210000071, and its first nine digits
    // give 321000007. Leading zeros fall away: 1700000000 gives 7. Nine digits also keep stoull
    // far from overflowing.
    std::string digits = std::to_string(seconds);
    std::reverse(digits.begin(), digits.end());
    return std::stoull(digits.substr(0, MAX_SEED_DIGITS));
}

std::optional<StartupOptions> Main::parseCommandLine(const std::vector<std::string>& arguments, std::string* error) {
    StartupOptions startup;
    std::vector<std::string> appArguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!HostSettings::isHostFlag(arguments[i])) {
            appArguments.push_back(arguments[i]);
            continue;
        }
        startup.hostArguments.push_back(arguments[i]);
        // The argument after a host flag is taken as its value, whatever it looks like, so
        // "--network on" moves both words to the host list. A host flag at the very end goes in
        // alone, and the check below judges it.
        if (i + 1 < arguments.size()) {
            startup.hostArguments.push_back(arguments[++i]);
        }
    }
    // A throwaway object checks the host flags, so a bad one is reported early while the shared
    // settings stay untouched until run applies them.
    HostSettings probe;
    if (!probe.applyArguments(startup.hostArguments, error)) {
        return std::nullopt;
    }
    auto parsed = platform::AppOptions::parse(appArguments);
    if (!parsed.options) {
        if (error) {
            *error = parsed.error;
        }
        return std::nullopt;
    }
    startup.app = *parsed.options;
    return startup;
}

std::string Main::usage(bool meanings) {
    std::vector<std::pair<std::string, std::string>> flags;
    for (const auto& [flag, meaning] : platform::AppOptions::flagHelp()) {
        flags.emplace_back(flag, meaning);
    }
    const auto host = HostSettings::flagHelp();
    flags.insert(flags.end(), host.begin(), host.end());
    std::string text = "usage: vemko";
    for (const auto& entry : flags) {
        text += " [" + entry.first + "]";
    }
    if (!meanings) {
        return text + "\n";
    }
    // The longest flag sets the column. With a longest flag of 14 characters, one of 9 gets 14 + 2
    // - 9 = 7 spaces, so the meanings line up. No flag is longer than width, so the unsigned
    // subtraction cannot wrap.
    std::size_t width = 0;
    for (const auto& entry : flags) {
        width = std::max(width, entry.first.size());
    }
    text += "\n\n";
    for (const auto& [flag, meaning] : flags) {
        text += "  " + flag + std::string(width + 2 - flag.size(), ' ') + meaning + "\n";
    }
    text += "\nThe host flags override the desktop host's settings file, host.json in the config folder.\n";
    return text;
}

bool Main::run(const StartupOptions& options) {
    loadEngine();
    // Simulated runs get no message boxes. This is decided before the settings are read, so it
    // already holds for errors there.
    ErrorTrap::setMessageBoxEnabled(!options.app.simulated());
    if (!readHostSettings(options.hostArguments)) {
        return false;
    }
    // Returns once the loading scene has been handed to the director; startupCallback has its own
    // trap in LoadingScene::executeCallback.
    return ErrorTrap::run([&] { mainSequence(options); });
}

void Main::startupCallback(const std::function<void()>& enterFirstScene) {
    step("scene modules");
    // The modules are registered before any scene is entered, because Helper enters scenes through
    // them.
    Helper::setSceneModule(Helper::SceneKind::Start, {&StartScene::getScene, &StartScene::getLayer, {}, {}});
    Helper::setSceneModule(Helper::SceneKind::Map, MapScene::sceneModule());
    Helper::setSceneModule(Helper::SceneKind::Cartoon, {&CartoonScene::getScene, &CartoonScene::getLayer, {}, {}});
    step("shared sheets");
    Helper::cacheResource();
    if (enterFirstScene) {
        step("first scene");
        enterFirstScene();
        return;
    }
    step("title scene");
    Helper::enterStartScene();
}
