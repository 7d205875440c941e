/*
 * Runs the shared audio engine on a backend that plays nothing and writes each request it receives
 * as a line of text. A test makes calls through the engine, then compares that log word for word,
 * so it checks the calls the engine holds back as well as those it passes on. SetUp asks for the
 * silent backend anew before each test, and the expected logs rely on effect numbering starting at
 * 1 again.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { silent_ = &AudioEngine::instance().useSilentBackend(); }

  AudioEngine& audio() { return AudioEngine::instance(); }
  // Kept as a plain pointer only to read and clear the log; the tests never delete it.
  SilentAudioBackend* silent_ = nullptr;
};

TEST_F(AudioEngineTest, MusicFollowsPlayPauseResumeStop) {
  EXPECT_TRUE(audio().isSilent());
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  audio().resumeBackgroundMusic();  // nothing to resume
  audio().playBackgroundMusic("music/map.ogg");
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  audio().pauseBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // A second pause in a row must not reach the backend: the log below has one pauseMusic for two
  // calls.
  audio().pauseBackgroundMusic();
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  audio().stopBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // Volumes are limited to the range 0 to 1 before they are passed on, so 1.5 is stored as 1 and
  // logged as 1.00.
  audio().setBackgroundMusicVolume(1.5f);
  EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
  EXPECT_EQ(silent_->log(), (std::vector<std::string>{"playMusic music/map.ogg loop", "pauseMusic", "resumeMusic",
                                                      "stopMusic", "musicVolume 1.00"}));
}

TEST_F(AudioEngineTest, EffectsHaveTheirOwnIds) {
  const std::uint32_t first = audio().playEffect("music/a.wav");
  const std::uint32_t second = audio().playEffect("music/b.wav", true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  audio().pauseEffect(second);
  audio().resumeEffect(second);
  audio().stopEffect(first);
  audio().stopEffect(first);   // already stopped: nothing more
  audio().stopEffect(12345);   // never played
  audio().preloadEffect("music/c.wav");
  audio().unloadEffect("music/c.wav");
  audio().setEffectsVolume(-1);
  EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
  // Three stops were asked for, but only the first names a playing effect, so a single stopEffect
  // line appears.
  EXPECT_EQ(silent_->log(), (std::vector<std::string>{"playEffect music/a.wav", "playEffect music/b.wav loop",
                                                      "pauseEffect 2", "resumeEffect 2", "stopEffect 1",
                                                      "preloadEffect music/c.wav", "unloadEffect music/c.wav",
                                                      "effectsVolume 0.00"}));
  EXPECT_FALSE(audio().isOpenSLES());
}

TEST_F(AudioEngineTest, StopAllStopsEveryPlayingEffect) {
  audio().playEffect("music/a.wav");
  audio().playEffect("music/b.wav");
  // Drops the two playEffect lines, leaving only what stopAllEffects sends.
  silent_->clearLog();
  audio().stopAllEffects();
  EXPECT_EQ(silent_->log(), (std::vector<std::string>{"stopEffect 1", "stopEffect 2"}));
  silent_->clearLog();
  audio().stopAllEffects();
  EXPECT_TRUE(silent_->log().empty());
}

}  // namespace
}  // namespace platform
