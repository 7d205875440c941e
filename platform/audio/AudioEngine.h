#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {

class SilentAudioBackend;

// One music track and any number of sound effects, by file name through the search paths.
// Effects get ids from 1 up; 0 means the effect could not be played. Opens the audio device on
// first use and falls back to a silent, recording backend when there is none.
class AudioEngine {
 public:
  static AudioEngine& instance();
  ~AudioEngine();

  // For tests and headless runs: drops the device and records instead of playing.
  SilentAudioBackend& useSilentBackend();
  bool isSilent() const;
  // Effects never go through OpenSL ES here.
  bool isOpenSLES() const { return false; }

  void playBackgroundMusic(const std::string& path, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const { return musicState_ == MusicState::Playing; }
  // Volumes in [0, 1].
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  std::uint32_t playEffect(const std::string& path, bool loop = false);
  void stopEffect(std::uint32_t id);
  void pauseEffect(std::uint32_t id);
  void resumeEffect(std::uint32_t id);
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

 private:
  enum class MusicState { Stopped, Playing, Paused };
  AudioEngine() = default;
  AudioBackend& backend();

  std::unique_ptr<AudioBackend> backend_;
  SilentAudioBackend* silent_ = nullptr;
  MusicState musicState_ = MusicState::Stopped;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  std::uint32_t nextId_ = 1;
  std::map<std::uint32_t, int> playing_;  // effect id -> backend handle
};

}  // namespace platform
