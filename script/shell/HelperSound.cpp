#include "script/shell/Helper.h"

#include "engine/SoundManager.h"
#include "platform/audio/AudioEngine.h"
#include "script/shell/DataHelper.h"
#include "script/shell/HelperState.h"

namespace Helper {

namespace {

const SoundOutput& output() { return helperState().soundOutput; }

void startEffect(const std::string& effect) {
    if (output().playEffect) {
        output().playEffect(effect);
    } else {
        SoundManager::instance().play(effect, false);
    }
}

}  // namespace

void setSoundOutput(SoundOutput soundOutput) { helperState().soundOutput = std::move(soundOutput); }

// The guard is per effect name; a held-back start leaves the stored time as it was, and with
// effects off nothing is stored, so the first effect after switching on plays at once. An effect
// never started plays whatever the clock reads (the director's clock may start at 0).
void playEffect(std::string_view effect, bool /*loop*/, double interval) {
    if (!isEffectEnable()) return;
    auto& pool = helperState().audioEffectIdPool;
    const double now = nowMs();
    const auto found = pool.find(effect);
    if (found != pool.end() && !(interval < now - found->second)) return;
    startEffect(std::string(effect));
    if (found == pool.end()) {
        pool.emplace(std::string(effect), now);
    } else {
        found->second = now;
    }
}

bool isEffectEnable() { return !helperState().effectsMuted && DataHelper::getSoundEnable(); }

void setEffectsMuted(bool muted) { helperState().effectsMuted = muted; }

bool isMusicEnable() { return DataHelper::getMusicEnable(); }

void playBackgroundMusic(std::string_view music) {
    if (!isMusicEnable()) return;
    if (output().playMusicLooping) {
        output().playMusicLooping(std::string(music));
    } else {
        platform::AudioEngine::instance().playBackgroundMusic(std::string(music), true);
    }
}

void pauseBackgroundMusic() {
    if (output().pauseMusic) {
        output().pauseMusic();
    } else {
        platform::AudioEngine::instance().pauseBackgroundMusic();
    }
}

void resumeBackgroundMusic() {
    if (output().resumeMusic) {
        output().resumeMusic();
    } else {
        platform::AudioEngine::instance().resumeBackgroundMusic();
    }
}

bool isBackgroundMusicPlaying() {
    if (output().isMusicPlaying) return output().isMusicPlaying();
    return platform::AudioEngine::instance().isBackgroundMusicPlaying();
}

void stopBackgroundMusic() {
    if (output().stopMusic) {
        output().stopMusic();
    } else {
        platform::AudioEngine::instance().stopBackgroundMusic();
    }
}

}  // namespace Helper
