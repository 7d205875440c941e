#pragma once

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/PixelFormat.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SpriteBatchNode;
}

// The game's shell: scene switching with the record of the running scene, the app's background,
// foreground and exit, the file search paths of packaged and downloaded content, resource
// caching, sound and music, and the cipher hooks of the save file.
namespace Helper {

// Tag under which the title, map and level scenes hold their root layer.
inline constexpr int TAG_ROOTLAYER = 807200;

// ---- Scenes ----
enum class SceneKind { Start, Cartoon, Map, Game };

// What a scene module gives the shell. Each module builds its one scene on first use and keeps it.
struct SceneModule {
    std::function<platform::ScenePtr()> getScene;  // builds the scene and its layer when needed
    std::function<platform::NodePtr()> getLayer;   // the layout layer recorded as running
    std::function<void(int level)> setLevel;       // level scene: the level its next entry plays
    std::function<void()> enterBackground;         // level scene: told when the app leaves
};
void setSceneModule(SceneKind kind, SceneModule module);
// The hand-over scene; it never becomes the running instance.
void setLoadingScene(std::function<platform::ScenePtr()> getScene);

// The layout layer of the running scene: parent of dialogs, popups, the shield and the
// tutorial mask. Null before the first entry.
platform::NodePtr runningInstance();
std::optional<SceneKind> runningSceneKind();

// Also tells the player, once, when the save file could not be read and was kept aside, and when
// the data folder takes no files (SaveNotice).
void enterStartScene();
void enterCartoonScene();
void enterMapScene();
// Does not restart the entry clock.
void enterGameScene(int level);
void enterLoadingScene();

// True when fewer than `milliseconds` have passed since the last entry into the title, story
// or map scene, or the last return to the foreground.
bool isJustEnter(double milliseconds = 0);
// "StartScene", "MapScene", "GameScene", or "unknown" (story scene, nothing recorded yet).
std::string getCurrentSceneString();

// ---- App lifecycle ----
// What the lifecycle asks of modules built above the shell; each installs its own part.
struct LifecycleHooks {
    std::function<void(const std::vector<std::string>& skus)> queryInventory;  // store
    std::function<bool()> isResultDialogShowing;  // the complete or the failed dialog shows
};
void setLifecycleHooks(LifecycleHooks hooks);

void enterBackground();
void enterForeground();
// The handler of the "exit" notice: saves as going to the background does.
void onExit();

// ---- Search paths ----
// Adds root + "hd", "scene", "leveldata" and "particles", each at the front when fromHead is
// true, else at the back. The packaged folders have the empty root. A downloaded root must be
// an absolute folder inside the writable directory; any other root is refused (false).
bool addSearchPath(const std::string& root, bool fromHead = false);
void removeSearchPath(const std::string& root);

// ---- Resource caching ----
// The default texture format (16 bits a pixel, four per channel); every sheet loaded at another
// format restores it afterwards.
inline constexpr platform::PixelFormat DefaultPixelFormat = platform::PixelFormat::RGBA4444;
// Loads the shared interface sheets; called once at start-up.
void cacheResource();
// Loads the board and map sheets, the map animations and the animation batches.
void cacheMapResources();
// One animation batch and the draw layer of its group in the board's clipping node.
struct ChessBatch {
    std::shared_ptr<platform::SpriteBatchNode> batch;
    int zorder = 0;
};
// Animation name -> the batch that draws it; built on the first call, kept for the run.
using ChessBatches = std::map<std::string, ChessBatch, std::less<>>;
const ChessBatches& getChessBatches();
// The batch of one animation name; none for a name of no group.
std::optional<ChessBatch> chessBatch(std::string_view animationName);
// The decoded "map_animation.json"; null before the first trip to the map.
const nlohmann::json* getMapAnimationConfig();
// Loads an animation batch file (".a2") once and gives its batch. By default the set goes to the
// shared animation cache and gets a sprite batch over its sheet; an empty function restores that.
using BatchLoader = std::function<std::shared_ptr<platform::SpriteBatchNode>(const std::string& setFile)>;
void setBatchLoader(BatchLoader loader);

// ---- Sound ----
inline constexpr double DEFAULT_EFFECT_INTERVAL_MS = 100;
// Plays the effect unless effects are off or the same effect started within interval ms.
void playEffect(std::string_view effect, bool loop = false,
                double interval = DEFAULT_EFFECT_INTERVAL_MS);
// The stored sound switch, unless effects are muted for the moment.
bool isEffectEnable();
// Silences effects for the moment (while a scene closes its dialogs) without changing the
// player's stored sound switch.
void setEffectsMuted(bool muted);
bool isMusicEnable();
void playBackgroundMusic(std::string_view music);
void pauseBackgroundMusic();
void resumeBackgroundMusic();
bool isBackgroundMusicPlaying();
void stopBackgroundMusic();

// Where effects and music go: by default the sound-effect cache and the audio engine; tests and
// tools put recorders in their place. An empty function keeps the default.
struct SoundOutput {
    std::function<void(const std::string& effect)> playEffect;
    std::function<void(const std::string& music)> playMusicLooping;
    std::function<void()> pauseMusic;
    std::function<void()> resumeMusic;
    std::function<void()> stopMusic;
    std::function<bool()> isMusicPlaying;
};
void setSoundOutput(SoundOutput output);

// ---- Save-file cipher ----
// The data key: the decimal texts of the build's six key numbers, joined.
const std::string& AES_KEY();
std::string encryptString(std::string_view text);
std::string decryptString(std::string_view bytes);

// For tests: forgets the scene record, the entry clock, the sound guard times, the hooks, the
// scene modules, the map animations and the batches. Sheets in the engine's caches stay.
void reset();

}  // namespace Helper
