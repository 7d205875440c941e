#pragma once

#include "platform/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace platform {

// No sound: every request is accepted and written to a log ("playEffect music/a.wav loop", ...)
// that tests read.
class SilentAudioBackend : public AudioBackend {
 public:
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

  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }

 private:
  std::vector<std::string> log_;
  int nextHandle_ = 1;
};

}  // namespace platform
