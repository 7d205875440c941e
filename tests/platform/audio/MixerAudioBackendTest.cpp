/*
 * Plays a small generated WAV file through the real mixer backend and checks its return values for
 * present and missing files. SetUp writes the file to a temporary folder, makes that folder a
 * search path and opens the device; TearDown undoes this in reverse.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/services/FileUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// A 0.1 s mono 16-bit silent WAV file.
std::string silentWav() {
  // 22050 / 10 gives 2205 samples, at two bytes each 4410 bytes of data.
  const std::uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
  std::string wav;
  // WAV numbers are little-endian, so the lowest byte goes first whatever the host's own order.
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  wav += "RIFF";
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
  // header, then the samples.
  put32(36 + dataBytes);
  wav += "WAVEfmt ";
  put32(16), put16(1), put16(1), put32(rate), put32(rate * 2), put16(2), put16(16);
  wav += "data";
  put32(dataBytes);
  wav.append(dataBytes, '\0');
  return wav;
}

// The real mixer on SDL's dummy audio driver (skipped where no device opens at all).
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = std::filesystem::path(::testing::TempDir()) / ("vemko_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "music");
    std::ofstream(folder_ / "music" / "tick.wav", std::ios::binary) << silentWav();
    FileUtils::instance().addSearchPath(folder_.string() + "/", true);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a real device only when the caller asks for one
    backend_ = MixerAudioBackend::open();
    // TearDown still runs after a skip, so it has to cope with an empty backend_.
    if (!backend_) GTEST_SKIP() << "no audio device";
  }
  void TearDown() override {
    backend_.reset();
    FileUtils::instance().removeSearchPath(folder_.string() + "/");
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<MixerAudioBackend> backend_;
};

TEST_F(MixerAudioBackendTest, PlaysLoadedEffectsAndRefusesMissingOnes) {
  EXPECT_TRUE(backend_->preloadEffect("music/tick.wav"));
  // 0 is a valid handle here; failure is -1.
  const int handle = backend_->playEffect("music/tick.wav", false);
  EXPECT_GE(handle, 0);
  backend_->pauseEffect(handle);
  backend_->resumeEffect(handle);
  backend_->stopEffect(handle);
  backend_->unloadEffect("music/tick.wav");
  EXPECT_GE(backend_->playEffect("music/tick.wav", true), 0);  // loads again on demand
  EXPECT_FALSE(backend_->preloadEffect("music/missing.wav"));
  EXPECT_EQ(backend_->playEffect("music/missing.wav", false), -1);
  EXPECT_FALSE(backend_->playMusic("music/missing.ogg", true));
}

}  // namespace
}  // namespace platform
