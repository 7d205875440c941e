#include "engine/SoundManager.h"

#include "engine/CommonFiles.h"
#include "engine/CommonTime.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "platform/audio/AudioEngine.h"
#include "platform/services/Json.h"

namespace {

bool knownId(std::int64_t id) { return id != -1 && id != 4294967295LL; }

} // namespace

SoundManager& SoundManager::instance() {
    static SoundManager* manager = new SoundManager;
    return *manager;
}

namespace {

SoundManager::Player platformPlayer() {
    SoundManager::Player player;
    player.play = [](const std::string& path, bool loop) -> std::int64_t {
        return platform::AudioEngine::instance().playEffect(path, loop);
    };
    player.pause = [](std::int64_t id) { platform::AudioEngine::instance().pauseEffect(static_cast<std::uint32_t>(id)); };
    player.stop = [](std::int64_t id) { platform::AudioEngine::instance().stopEffect(static_cast<std::uint32_t>(id)); };
    player.unload = [](const std::string& path) { platform::AudioEngine::instance().unloadEffect(path); };
    player.fileSize = [](const std::string& path) { return Common::getFileSize(path); };
    player.openSL = platform::AudioEngine::instance().isOpenSLES();
    return player;
}

} // namespace

SoundManager::SoundManager() : SoundManager(platformPlayer(), [] { return Common::getCurrentTimeMS(); }) {}

SoundManager::SoundManager(Player player, std::function<double()> nowMs)
    : player_(std::move(player)), nowMs_(std::move(nowMs)) {}

void SoundManager::init() {
    cachedSize_ = 0;
    cachedCount_ = 0;
    usedTime_.clear();
    usedeffectid_.clear();
    usedloopeffectid_.clear();
    soundInfo_.clear();
}

std::string SoundManager::get_SoundName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::uint64_t> SoundManager::getSize(const std::string& path) {
    const auto known = soundInfo_.find(path);
    if (known != soundInfo_.end()) {
        return known->second;
    }
    const auto size = player_.fileSize(path);
    soundInfo_[path] = size;
    return size;
}

bool SoundManager::overLimit() const {
    return player_.openSL ? cachedCount_ > MAX_OPENSL_EFFECTS : cachedSize_ > MAX_CACHED_BYTES;
}

void SoundManager::evictOne(double now) {
    std::optional<std::string> oldest;
    double oldestTime = now;
    for (const auto& [path, time] : usedTime_) {
        if (time < oldestTime && !usedloopeffectid_.contains(get_SoundName(path))) {
            oldest = path;
            oldestTime = time;
        }
    }
    if (oldest) {
        unload(*oldest);
    }
}

void SoundManager::preload(const std::string& path) {
    if (isLoaded(path)) {
        return;
    }
    // A file whose size is unknown counts as an effect of no bytes.
    cachedSize_ += getSize(path).value_or(0);
    ++cachedCount_;
    const double now = nowMs_();
    if (overLimit()) {
        evictOne(now);
    }
    usedTime_[path] = now;
}

void SoundManager::play(const std::string& path, bool loop) {
    preload(path);
    usedTime_[path] = nowMs_();
    const std::int64_t id = player_.play(path, loop);
    const std::string name = get_SoundName(path);
    if (!knownId(id)) {
        usedeffectid_[name] = UNKNOWN_ID;
        return;
    }
    usedeffectid_[name] = id;
    if (loop) {
        usedloopeffectid_[name] = id;
    }
}

void SoundManager::unload(const std::string& path) {
    player_.unload(path);
    cachedSize_ -= std::min(cachedSize_, getSize(path).value_or(0));
    --cachedCount_;
    usedTime_.erase(path);
}

void SoundManager::stopId(std::int64_t id) {
    player_.pause(id);
    player_.stop(id);
}

void SoundManager::stopEffect(const std::optional<std::string>& path) {
    if (!path) {
        return;
    }
    const std::string name = get_SoundName(*path);
    if (const auto id = effectId(name); id && knownId(*id)) {
        stopId(*id);
    }
    usedeffectid_.erase(name);
    usedloopeffectid_.erase(name);
}

void SoundManager::unloadAllSound() {
    while (!usedTime_.empty()) {
        unload(usedTime_.begin()->first);
    }
}

void SoundManager::notify_soundEffectId(const std::string& text) {
    XLog::debug("notify_soundEffectId:____________" + text);
    const auto document = platform::parseJson(text);
    if (!document || !document->is_object() || !(*document)["sound"].is_string() ||
        !(*document)["soundeffectid"].is_number_integer()) {
        throw ScriptError("notify_soundEffectId: bad report " + text);
    }
    const std::string name = get_SoundName((*document)["sound"].get<std::string>());
    const std::int64_t id = (*document)["soundeffectid"].get<std::int64_t>();
    if (!usedeffectid_.contains(name)) {
        stopId(id);
        return;
    }
    usedeffectid_[name] = id;
    if (document->value("isloop", false)) {
        usedloopeffectid_[name] = id;
    }
}

std::optional<std::int64_t> SoundManager::effectId(const std::string& shortName) const {
    const auto found = usedeffectid_.find(shortName);
    return found == usedeffectid_.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
}

std::optional<std::int64_t> SoundManager::loopEffectId(const std::string& shortName) const {
    const auto found = usedloopeffectid_.find(shortName);
    return found == usedloopeffectid_.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
}
