/*
 * Stands in for a sound device by appending one line of text per request to log_, in call order.
 * Nothing is checked or looked up, so a path that does not exist succeeds as well.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <fmt/format.h>

namespace platform {

bool SilentAudioBackend::playMusic(const std::string& path, bool loop) {
  log_.push_back(fmt::format("playMusic {}{}", path, loop ? " loop" : ""));
  return true;
}

void SilentAudioBackend::stopMusic() { log_.push_back("stopMusic"); }
void SilentAudioBackend::pauseMusic() { log_.push_back("pauseMusic"); }
void SilentAudioBackend::resumeMusic() { log_.push_back("resumeMusic"); }
// Two decimals keep the text stable: 0.5 is logged as "musicVolume 0.50".
void SilentAudioBackend::setMusicVolume(float volume) { log_.push_back(fmt::format("musicVolume {:.2f}", volume)); }

bool SilentAudioBackend::preloadEffect(const std::string& path) {
  log_.push_back("preloadEffect " + path);
  return true;
}

void SilentAudioBackend::unloadEffect(const std::string& path) { log_.push_back("unloadEffect " + path); }

// Handles count up from 1 and are not reused, unlike mixer channels. The first effect played gets
// 1, so stopping it logs "stopEffect 1".
int SilentAudioBackend::playEffect(const std::string& path, bool loop) {
  log_.push_back(fmt::format("playEffect {}{}", path, loop ? " loop" : ""));
  return nextHandle_++;
}

void SilentAudioBackend::stopEffect(int handle) { log_.push_back(fmt::format("stopEffect {}", handle)); }
void SilentAudioBackend::pauseEffect(int handle) { log_.push_back(fmt::format("pauseEffect {}", handle)); }
void SilentAudioBackend::resumeEffect(int handle) { log_.push_back(fmt::format("resumeEffect {}", handle)); }
void SilentAudioBackend::setEffectsVolume(float volume) { log_.push_back(fmt::format("effectsVolume {:.2f}", volume)); }

}  // namespace platform
