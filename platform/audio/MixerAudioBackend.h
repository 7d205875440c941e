/*
 * Declares the mixer-backed output, which owns the open audio device together with the loaded
 * music and chunks, and releases them in its destructor.
 */
#pragma once

#include "platform/audio/AudioBackend.h"

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// Sound through SDL2_mixer: music streamed from its file, effects decoded once into memory.
class MixerAudioBackend : public AudioBackend {
 public:
  // nullptr when no audio device opens.
  static std::unique_ptr<MixerAudioBackend> open();
  ~MixerAudioBackend() override;

  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override;
  int playEffect(const std::string& path, bool loop) override;
  void stopEffect(int handle) override;
  void pauseEffect(int handle) override;
  void resumeEffect(int handle) override;
  void setEffectsVolume(float volume) override;

 private:
  // Private so that open() is the only way to get an instance, and each one has a working device
  // behind it.
  MixerAudioBackend() = default;
  Mix_Chunk* chunkFor(const std::string& path);

  // Owned; null while no track is loaded.
  Mix_Music* music_ = nullptr;
  // Owned chunks, keyed by the path as the caller gave it, not by the resolved file.
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  // In mixer units, 0 to MIX_MAX_VOLUME, not the engine's 0 to 1.
  int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace platform
