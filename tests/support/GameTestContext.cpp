/*
 * Puts the shared services a game test touches into a known state and clears them again when the
 * test ends. The constructor works in a fixed order: folder, clock and events, file lookup, then
 * the parts that read through it, such as the save store. Tests then advance time with run or
 * runUntil, and the effects played meanwhile collect in sounds through a callback handed to
 * Helper.
 */
#include "tests/support/GameTestContext.h"

#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/services/FileUtils.h"
#include "script/shell/Helper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

namespace {

std::filesystem::path folderOfThisTest()
{
    // The info is null when no test is running, hence the fallback name. Parameterised tests have
    // slashes in their names, which would nest folders: "Sizes/Board" with "Fits/0" becomes
    // "Sizes_Board-Fits_0". The process id keeps test binaries running side by side apart.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "no-test";
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / ("vemko-test-" + std::to_string(::getpid()) + "-" + name);
}

// Pictures and animations stay loaded from test to test (loading them is slow) as long as they
// come from the same folder; a test over other assets starts without any.
void forgetPicturesOfOtherAssets(const std::string& resourceRoot)
{
    static std::string lastRoot;
    if (resourceRoot == lastRoot)
        return;
    lastRoot = resourceRoot;
    platform::TextureCache::instance().removeAllTextures();
    platform::SpriteFrameCache::instance().removeAll();
    platform::AnimationCache::instance().removeAll();
    XBatchAnimationLoader::instance().reset();
}

} // namespace

GameTestContext::GameTestContext(const Setup& setup)
    : writable_(folderOfThisTest())
{
    std::filesystem::remove_all(writable_);
    std::filesystem::create_directories(writable_);

    platform::Director& director = platform::Director::instance();
    director.useSimulatedClock();
    director.reset();
    director.setWinSize(setup.window);
    EventCenter::instance().reset();
    EventCenter::instance().init();
    platform::gameRandom().seed(setup.seed);

    platform::FileUtils& files = platform::FileUtils::instance();
    files.setWritablePath(writablePath());
    files.setResourceRoot(setup.resourceRoot);
    files.setSearchPaths(setup.searchPaths);
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, setup.window.width,
                                            setup.window.height);
    ObjectCreator::instance().reset();
    ActionOperator::instance().reset();
    forgetPicturesOfOtherAssets(setup.resourceRoot);
    // Set before the load below; that load takes its folder from FileUtils, so the writable path
    // must be in place by then too.
    HostSettings::instance().encryptSave = false;
    UserDefault::load(files.getWritablePath());
    Helper::reset();
    // The first callback holds a pointer to this context and is valid only while the context
    // lives. The others do nothing, and the last one answers false.
    Helper::setSoundOutput({[this](const std::string& effect) { sounds.push_back(effect); },
                            [](const std::string&) {}, [] {}, [] {}, [] {}, [] { return false; }});
}

GameTestContext::~GameTestContext()
{
    Helper::reset();
    platform::Director::instance().reset();
    EventCenter::instance().reset();
    ObjectCreator::instance().reset();
    ActionOperator::instance().reset();
    platform::FileUtils::instance().setSearchPaths({});
    // The error_code overload keeps a failed clean-up from throwing, which would end the process
    // inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(writable_, ignored);
}

void GameTestContext::restartStore() const
{
    UserDefault::load(writablePath());
}

void GameTestContext::run(double seconds) const
{
    platform::Director::instance().runFor(seconds);
}

bool GameTestContext::runUntil(const std::function<bool()>& done, double limit) const
{
    return platform::Director::instance().runUntil(done, limit);
}

long GameTestContext::countSound(std::string_view effect) const
{
    // Compares whole names, so "pop" does not count "pop2".
    return std::count(sounds.begin(), sounds.end(), std::string(effect));
}
