#include "app/launch/GameLaunch.h"

#include "app/launch/UsageReports.h"
#include "engine/ScriptError.h"
#include "iap/Iap.h"
#include "platform/core/Director.h"
#include "platform/services/FileUtils.h"
#include "script/level/LevelViewer.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/MapScene.h"
#include "script/meta/StartScene.h"
#include "script/online/UserReport.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/ShellFiles.h"
#include "social/SocialSeams.h"

namespace GameLaunch {

void applyFolders(const platform::AppOptions& options)
{
    platform::FileUtils& files = platform::FileUtils::instance();
    files.setResourceRoot(options.assetsDir.value_or(VEMKO_ASSET_DIR));
    if (options.dataDir)
        files.setWritablePath(*options.dataDir);
}

std::optional<std::string> checkStartLevel(const platform::AppOptions& options)
{
    if (!options.level)
        return std::nullopt;
    // A tuning document of its own: the game's one is read through search paths not mounted yet.
    GameConfig packaged(ShellFiles::readPackaged, ShellFiles::readPackaged);
    int last = 0;
    try {
        last = packaged.getInt("TotalLevelCount");
    } catch (const ScriptError& e) {
        return std::string("--level: ") + e.what();
    }
    if (*options.level <= last)
        return std::nullopt;
    return "--level " + std::to_string(*options.level) + ": there is no such level; the game has levels 1 to "
           + std::to_string(last);
}

namespace {

// The coin shop buys through the store module, and the store is asked again for unrecorded
// purchases whenever the game comes back to the foreground.
void connectStore()
{
    BuyCoinDialog::setStore({&Iap::isBillingSupport, &Iap::purchaseItem,
                             [](BuyCoinDialog::Store::Success success, BuyCoinDialog::Store::Success silentSuccess,
                                BuyCoinDialog::Store::Failure failure) {
                                 Iap::registerSuccessCallback(
                                     [success](const std::string& sku, const nlohmann::json&) { success(sku); });
                                 Iap::registerSilenceSuccessCallback(
                                     [silentSuccess](const std::string& sku, const nlohmann::json&) { silentSuccess(sku); });
                                 Iap::registerFailCallback(std::move(failure));
                             }});
    Helper::setLifecycleHooks({&Iap::queryInventory, [] {
                                   const std::shared_ptr<LevelViewer> level = LevelViewer::instance();
                                   return level && level->features.dialogs.isResultShowing();
                               }});
}

}  // namespace

UserReport::Sources reportSources()
{
    const auto mapLevel = []() -> std::optional<int> {
        const std::shared_ptr<MapScene> map = MapScene::instance();
        // 0 until the map opens its first start dialog.
        return map && map->level > 0 ? std::optional<int>(map->level) : std::nullopt;
    };
    const auto remainingTargets = [] {
        std::vector<std::pair<int, int>> remaining;
        if (const std::shared_ptr<LevelViewer> level = LevelViewer::instance()) {
            for (const LevelSnapshot::Target& target : level->snapshot().targets)
                remaining.emplace_back(target.id, target.left);
        }
        return remaining;
    };
    return {mapLevel, &LevelViewer::instanceLevel, remainingTargets};
}

void connectReports()
{
    UserReport::setSources(reportSources());
    FeatureReports::install(std::make_shared<UsageReports>());
}

bool startGame(const StartupOptions& startup)
{
    StartupOptions withSize = startup;
    withSize.windowSize = platform::Director::instance().getWinSize();
    connectStore();
    Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
    SocialSeams::install();
    connectReports();
    if (const std::optional<int> level = startup.app.level) {
        withSize.enterFirstScene = [number = *level] {
            Helper::cacheMapResources();
            // The title is built as on every start, unseen: its set-up readies the event centre and
            // then the tutorial, whose hand and speech dialog live in the title's layout.
            StartScene::getScene();
            Helper::enterGameScene(number);
        };
    }
    return Main::run(withSize);
}

} // namespace GameLaunch
