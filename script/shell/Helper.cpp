#include "script/shell/Helper.h"

#include "engine/AES.h"
#include "engine/CommonCipher.h"
#include "engine/CommonHost.h"
#include "engine/CommonTime.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "engine/ui/Button.h"
#include "platform/core/Director.h"
#include "platform/services/FileUtils.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/HelperState.h"
#include "script/shell/SaveNotice.h"
#include "script/shell/ShellFiles.h"

#include <filesystem>

namespace Helper {

namespace {

const char* sceneName(SceneKind kind) {
    switch (kind) {
        case SceneKind::Start: return "StartScene";
        case SceneKind::Cartoon: return "CartoonScene";
        case SceneKind::Map: return "MapScene";
        case SceneKind::Game: return "GameScene";
    }
    return "unknown";
}

SceneModule& sceneModule(SceneKind kind) {
    auto& modules = helperState().modules;
    const auto found = modules.find(kind);
    if (found == modules.end() || !found->second.getScene || !found->second.getLayer) {
        throw ScriptError(std::string("Helper: no scene module for ") + sceneName(kind));
    }
    return found->second;
}

// Builds before it records, so a scene that fails to build leaves the previous one recorded.
platform::ScenePtr buildAndRecord(SceneKind kind) {
    SceneModule& module = sceneModule(kind);
    platform::ScenePtr scene = module.getScene();
    platform::NodePtr layer = module.getLayer();
    helperState().runningInstance = std::move(layer);
    helperState().runningKind = kind;
    return scene;
}

void restartEntryClock() { helperState().enterTimeMs = nowMs(); }

void enterAndRestartClock(SceneKind kind) {
    platform::ScenePtr scene = buildAndRecord(kind);
    restartEntryClock();
    platform::Director::instance().replaceScene(std::move(scene));
}

// A downloaded root lives in the writable directory; a stored root that points elsewhere (a
// damaged or edited save) is not mounted.
bool isAcceptableRoot(const std::string& root) {
    if (root.empty()) return true;
    namespace fs = std::filesystem;
    const fs::path path(root);
    if (!path.is_absolute()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return root.starts_with(platform::FileUtils::instance().getWritablePath());
}

std::string folderOf(const std::string& root, std::string_view folder) {
    if (root.empty() || root.back() == '/') return root + std::string(folder);
    return root + "/" + std::string(folder);
}

}  // namespace

HelperState& helperState() {
    static HelperState state;
    return state;
}

double nowMs() { return platform::Director::instance().now() * 1000.0; }

void setSceneModule(SceneKind kind, SceneModule module) {
    helperState().modules[kind] = std::move(module);
}

void setLoadingScene(std::function<platform::ScenePtr()> getScene) {
    helperState().loadingScene = std::move(getScene);
}

platform::NodePtr runningInstance() { return helperState().runningInstance; }

std::optional<SceneKind> runningSceneKind() { return helperState().runningKind; }

// The title is the first screen the player sees, so a save set aside is told there.
void enterStartScene() {
    enterAndRestartClock(SceneKind::Start);
    if (const auto& layer = helperState().runningInstance) SaveNotice::showIfNeeded(*layer);
}

void enterCartoonScene() { enterAndRestartClock(SceneKind::Cartoon); }

void enterMapScene() { enterAndRestartClock(SceneKind::Map); }

void enterGameScene(int level) {
    platform::ScenePtr scene = buildAndRecord(SceneKind::Game);
    if (const auto& setLevel = sceneModule(SceneKind::Game).setLevel) setLevel(level);
    platform::Director::instance().replaceScene(std::move(scene));
}

void enterLoadingScene() {
    const auto& loadingScene = helperState().loadingScene;
    if (!loadingScene) throw ScriptError("Helper: no loading scene");
    platform::Director::instance().replaceScene(loadingScene());
}

bool isJustEnter(double milliseconds) {
    const auto& enterTime = helperState().enterTimeMs;
    if (!enterTime) return false;
    const double passed = nowMs() - *enterTime;
    XLog::debug("Helper.isJustEnter:", passed, milliseconds);
    return passed < milliseconds;
}

std::string getCurrentSceneString() {
    const auto kind = helperState().runningKind;
    if (!kind || *kind == SceneKind::Cartoon) return "unknown";
    return sceneName(*kind);
}

void setLifecycleHooks(LifecycleHooks hooks) { helperState().hooks = std::move(hooks); }

void enterBackground() {
    DataHelper::flush();
    const auto game = helperState().modules.find(SceneKind::Game);
    if (game != helperState().modules.end() && game->second.enterBackground) {
        game->second.enterBackground();
    }
    pauseBackgroundMusic();
}

void enterForeground() {
    XLog::info("Helper.enterForeground");
    Common::showLoadingBackground(false);
    const auto skus = GameConfig::instance().GetIapItemSkus();
    Common::delayExecute(
        [skus] {
            if (const auto& query = helperState().hooks.queryInventory) query(skus);
        },
        2);
    Button::responseTouchButton();
    restartEntryClock();
    if (isMusicEnable()) {
        resumeBackgroundMusic();
        const auto& resultShowing = helperState().hooks.isResultDialogShowing;
        if (resultShowing && resultShowing()) pauseBackgroundMusic();
    }
}

void onExit() { enterBackground(); }

bool addSearchPath(const std::string& root, bool fromHead) {
    if (!isAcceptableRoot(root)) {
        XLog::error("Helper.addSearchPath: refused a content root outside the writable directory:", root);
        return false;
    }
    auto& files = platform::FileUtils::instance();
    for (const auto folder : ShellFiles::CONTENT_FOLDERS) {
        files.addSearchPath(folderOf(root, folder), fromHead);
    }
    return true;
}

void removeSearchPath(const std::string& root) {
    auto& files = platform::FileUtils::instance();
    for (const auto folder : ShellFiles::CONTENT_FOLDERS) {
        files.removeSearchPath(folderOf(root, folder));
    }
}

const std::string& AES_KEY() { return AES::dataKey(); }

std::string encryptString(std::string_view text) { return Common::Encrypt(text, AES_KEY()); }

std::string decryptString(std::string_view bytes) { return Common::Decrypt(bytes, AES_KEY()); }

void reset() { helperState() = HelperState{}; }

}  // namespace Helper
