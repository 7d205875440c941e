#pragma once

#include <string>

namespace platform {

// What the audio engine asks of a sound output. Handles are the backend's own numbers.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual bool preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  // A handle for the play, or -1 when it cannot be played.
  virtual int playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect(int handle) = 0;
  virtual void pauseEffect(int handle) = 0;
  virtual void resumeEffect(int handle) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace platform
