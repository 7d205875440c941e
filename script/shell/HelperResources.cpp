/*
 * Loads sprite sheets, map animations and chess animation batches, and keeps what later lookups
 * need in the shared helper state. The map step loads its own sheets, reads the animation list,
 * loads the file each entry names and then makes sure the chess batches exist. Those batches are
 * built on the first request, whoever makes it, so a lookup by animation name needs no earlier
 * call. The map animation config, by contrast, is null until the map step has read it.
 */
#include "script/shell/Helper.h"

#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/services/Json.h"
#include "script/shell/HelperState.h"
#include "script/shell/ShellFiles.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <initializer_list>

namespace Helper {

namespace {

// Sheets of one format are loaded in a row under one setting; the default comes back after.
void loadSheetsAt(platform::PixelFormat format, std::initializer_list<const char*> sheets) {
    platform::Texture::setDefaultPixelFormat(format);
    for (const char* sheet : sheets) platform::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    platform::Texture::setDefaultPixelFormat(DefaultPixelFormat);
}

// Through the engine's loader, so that the animations are sized at the layout scale.
std::shared_ptr<platform::SpriteBatchNode> loadBatchFromCache(const std::string& setFile) {
    try {
        return XBatchAnimationLoader::instance().load(setFile);
    } catch (const std::exception& error) {
        // A failed load is logged and becomes a null batch, so one bad set file does not stop the
        // remaining groups from loading.
        XLog::error("Helper: animation batch ", setFile, " could not be loaded: ", error.what());
        return nullptr;
    }
}

std::shared_ptr<platform::SpriteBatchNode> loadBatch(const std::string& setFile) {
    // A loader set through setBatchLoader takes the place of the engine's loader entirely, and
    // what it throws is not caught here.
    const auto& loader = helperState().batchLoader;
    return loader ? loader(setFile) : loadBatchFromCache(setFile);
}

nlohmann::json readMapAnimations() {
    const char* name = "map_animation.json";
    const auto text = ShellFiles::readThroughSearchPaths(name);
    if (!text) throw ScriptError(std::string(name) + " is missing");
    std::string error;
    auto document = platform::parseJson(*text, &error);
    // Valid JSON of another kind, such as a single object, is refused too, because
    // cacheMapResources walks the entries of a list.
    if (!document || !document->is_array()) {
        throw ScriptError(std::string(name) + " is not a list of animations: " + error);
    }
    return std::move(*document);
}

}  // namespace

void cacheResource() {
    platform::TextureCache::instance().addImage("white.png");
    loadSheetsAt(DefaultPixelFormat, {"ui_new1.plist", "ui_new2.plist"});
    loadSheetsAt(platform::PixelFormat::RGBA8888,
                 {"ui1.plist", "ui2.plist", "mapElement1.plist", "mapElement2.plist"});
}

void cacheMapResources() {
    loadSheetsAt(DefaultPixelFormat, {"gridornament1.plist", "tile.plist", "explore_line.plist"});
    loadSheetsAt(platform::PixelFormat::RGB888, {"scene1.plist"});
    auto& config = helperState().animationConfig;
    config = readMapAnimations();
    for (const auto& entry : *config) {
        // An entry whose res is "boat" loads boat.json; a missing or non-text res ends the whole
        // step with an error.
        const auto res = entry.find("res");
        if (res == entry.end() || !res->is_string()) throw ScriptError("map_animation.json: an entry has no res");
        platform::AnimationCache::instance().loadFile(res->get<std::string>() + ".json");
    }
    // Called for its effect alone: the batches are built now rather than at the first lookup.
    getChessBatches();
}

const ChessBatches& getChessBatches() {
    auto& batches = helperState().chessBatches;
    if (batches) return *batches;
    // Filled as a local and moved into the state at the end, so a throw halfway leaves the state
    // empty and the next call starts afresh.
    ChessBatches built;
    for (const auto& group : CHESS_ANIMATION_BATCH_LIST) {
        // Each group loads one batch, which all its animation names share. A group without a draw
        // order makes value() throw.
        const ChessBatch batch{loadBatch(std::string(group.group) + ".a2"), chessAnimationZorder(group.group).value()};
        // With emplace, a name listed in two groups keeps the batch of the first.
        for (const auto name : group.animations) built.emplace(std::string(name), batch);
    }
    batches = std::move(built);
    return *batches;
}

std::optional<ChessBatch> chessBatch(std::string_view animationName) {
    const auto& batches = getChessBatches();
    const auto found = batches.find(animationName);
    if (found == batches.end()) return std::nullopt;
    // The batch pointer inside may still be null if its set file failed to load; nullopt means
    // only that no group lists the name.
    return found->second;
}

const nlohmann::json* getMapAnimationConfig() {
    const auto& config = helperState().animationConfig;
    return config ? &*config : nullptr;
}

// Matters only until the batches are built; after that getChessBatches returns the kept map
// without calling a loader.
void setBatchLoader(BatchLoader loader) { helperState().batchLoader = std::move(loader); }

}  // namespace Helper
