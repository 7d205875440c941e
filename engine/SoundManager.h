#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// Plays every sound effect and keeps the audio engine's cache of loaded effects small: over the
// limit (more than 5 effects on an OpenSL ES back end, else more than 768 KiB of effect files) the
// least recently used effect is unloaded, never one that plays in a loop. It also keeps the
// effects' ids by short name (the path's last component), ids that the host reports late included.
class SoundManager {
public:
    static constexpr std::int64_t UNKNOWN_ID = -1;
    static constexpr int MAX_OPENSL_EFFECTS = 5;
    static constexpr std::uint64_t MAX_CACHED_BYTES = 786432;

    // What the cache needs of the audio engine. An id of -1 or 4294967295 means "not yet known".
    struct Player {
        std::function<std::int64_t(const std::string& path, bool loop)> play;
        std::function<void(std::int64_t id)> pause;
        std::function<void(std::int64_t id)> stop;
        std::function<void(const std::string& path)> unload;
        std::function<std::optional<std::uint64_t>(const std::string& path)> fileSize;
        bool openSL = false;
    };

    static SoundManager& instance();

    // Defaults: the platform audio engine, the utility hub's file sizes and milliseconds clock.
    SoundManager();
    SoundManager(Player player, std::function<double()> nowMs);

    void init();
    void play(const std::string& path, bool loop = false);
    void preload(const std::string& path);
    std::optional<std::uint64_t> getSize(const std::string& path);
    void unload(const std::string& path);
    void stopEffect(const std::optional<std::string>& path);
    void unloadAllSound();
    // The host's late id: {"sound": path, "isloop": bool, "soundeffectid": id}. Bad text throws.
    void notify_soundEffectId(const std::string& text);

    static std::string get_SoundName(const std::string& path);

    std::uint64_t cachedSize() const { return cachedSize_; }
    int cachedCount() const { return cachedCount_; }
    bool isLoaded(const std::string& path) const { return usedTime_.contains(path); }
    std::optional<std::int64_t> effectId(const std::string& shortName) const;
    std::optional<std::int64_t> loopEffectId(const std::string& shortName) const;

private:
    bool overLimit() const;
    void evictOne(double now);
    void stopId(std::int64_t id);

    Player player_;
    std::function<double()> nowMs_;
    std::uint64_t cachedSize_ = 0;
    int cachedCount_ = 0;
    std::map<std::string, double> usedTime_;
    std::map<std::string, std::int64_t> usedeffectid_;
    std::map<std::string, std::int64_t> usedloopeffectid_;
    std::map<std::string, std::optional<std::uint64_t>> soundInfo_;
};
