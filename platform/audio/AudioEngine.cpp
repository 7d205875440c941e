/*
 * Front end for sound: callers hold effect ids and one music state, while the backend behind them
 * does the playing. Every request goes through backend(), which opens the mixer on first use and
 * installs the silent backend when that fails, so callers need no set-up. Effect ids map to
 * backend handles in playing_.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

namespace platform {

AudioEngine& AudioEngine::instance() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::~AudioEngine() = default;

// Never returns without a backend: a null result from the mixer is replaced by the silent one,
// which makes the dereference valid.
AudioBackend& AudioEngine::backend() {
  if (!backend_) {
    backend_ = MixerAudioBackend::open();
    if (!backend_) useSilentBackend();
  }
  return *backend_;
}

SilentAudioBackend& AudioEngine::useSilentBackend() {
  auto silent = std::make_unique<SilentAudioBackend>();
  silent_ = silent.get();
  backend_ = std::move(silent);
  // The stored handles were numbers of the previous backend and mean nothing to the new one.
  playing_.clear();
  musicState_ = MusicState::Stopped;
  return *silent_;
}

// False until a backend exists; asking does not open the device.
bool AudioEngine::isSilent() const { return backend_ && silent_ == backend_.get(); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  musicState_ = backend().playMusic(path, loop) ? MusicState::Playing : MusicState::Stopped;
}

void AudioEngine::stopBackgroundMusic() {
  backend().stopMusic();
  musicState_ = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
  // Only playing music can be paused, and only paused music resumed, so a stray resume cannot
  // restart a track that was stopped.
  if (musicState_ != MusicState::Playing) return;
  backend().pauseMusic();
  musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
  if (musicState_ != MusicState::Paused) return;
  backend().resumeMusic();
  musicState_ = MusicState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend().setMusicVolume(musicVolume_);
}

// If id 1 played on handle 3 and ended, a new effect may get handle 3 as id 2. Id 1 is dropped
// then, so stopEffect(1) does nothing instead of cutting off id 2.
std::uint32_t AudioEngine::playEffect(const std::string& path, bool loop) {
  const int handle = backend().playEffect(path, loop);
  if (handle < 0) return 0;
  // A backend handle (a mixer channel) is reused once its effect ends: the older id lets go of it.
  std::erase_if(playing_, [handle](const auto& entry) { return entry.second == handle; });
  const std::uint32_t id = nextId_++;
  playing_[id] = handle;
  return id;
}

// Unknown ids, including the 0 of a failed play, are ignored.
void AudioEngine::stopEffect(std::uint32_t id) {
  auto found = playing_.find(id);
  if (found == playing_.end()) return;
  backend().stopEffect(found->second);
  playing_.erase(found);
}

void AudioEngine::pauseEffect(std::uint32_t id) {
  if (auto found = playing_.find(id); found != playing_.end()) backend().pauseEffect(found->second);
}

void AudioEngine::resumeEffect(std::uint32_t id) {
  if (auto found = playing_.find(id); found != playing_.end()) backend().resumeEffect(found->second);
}

void AudioEngine::stopAllEffects() {
  for (const auto& [id, handle] : playing_) backend().stopEffect(handle);
  playing_.clear();
}

void AudioEngine::preloadEffect(const std::string& path) { backend().preloadEffect(path); }

void AudioEngine::unloadEffect(const std::string& path) { backend().unloadEffect(path); }

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend().setEffectsVolume(effectsVolume_);
}

}  // namespace platform
