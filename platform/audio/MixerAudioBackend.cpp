/*
 * Plays music and effects through SDL_mixer, using its channel numbers as effect handles. open()
 * sets up SDL audio, the mixer and the channels, and the destructor takes them down in reverse.
 * Effects pass through chunkFor(), which decodes a file once and keeps it in chunks_; the single
 * music track is loaded on each play.
 */
#include "platform/audio/MixerAudioBackend.h"

#include "platform/services/FileUtils.h"

#include <SDL.h>

#include <cmath>

namespace platform {

namespace {

constexpr int kChannels = 32;

// Maps [0, 1] to the mixer's 0 to 128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, volume)) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Undoes the subsystem start, since no object will exist whose destructor could do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

// Playback is halted before the music and chunks are freed, and these are freed before the mixer
// that owns the audio closes.
MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop) {
  stopMusic();
  std::optional<std::string> full = FileUtils::instance().fullPathForFilename(path);
  if (!full) return false;
  music_ = Mix_LoadMUS(full->c_str());
  // For music, -1 repeats without end and 1 plays once. If playing fails, the loaded track stays
  // in music_ until the next stopMusic() or the destructor frees it.
  return music_ && Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void MixerAudioBackend::stopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  // Cleared so that neither a second stop nor the destructor frees the track again.
  music_ = nullptr;
}

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }
void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }
void MixerAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

// Returns the cached chunk or decodes the file. Failures are not cached, so a later call tries
// again.
Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path) {
  if (auto found = chunks_.find(path); found != chunks_.end()) return found->second;
  std::optional<std::string> bytes = FileUtils::instance().getDataFromFile(path);
  if (!bytes) return nullptr;
  // The final 1 makes the mixer close the SDL_RWops itself. The bytes need to last only for this
  // call, because the chunk holds its own decoded samples.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!chunk) return nullptr;
  // Volume is kept per chunk, so one loaded after setEffectsVolume() must be given the current
  // value here.
  Mix_VolumeChunk(chunk, effectsVolume_);
  chunks_[path] = chunk;
  return chunk;
}

bool MixerAudioBackend::preloadEffect(const std::string& path) { return chunkFor(path) != nullptr; }

void MixerAudioBackend::unloadEffect(const std::string& path) {
  auto found = chunks_.find(path);
  if (found == chunks_.end()) return;
  // A chunk must not be freed while a channel still plays it.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
  }
  Mix_FreeChunk(found->second);
  chunks_.erase(found);
}

int MixerAudioBackend::playEffect(const std::string& path, bool loop) {
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return -1;
  // Channel -1 asks for any free one; when all 32 are busy the result is -1, which the engine
  // turns into id 0. Here the loop count means extra repeats, so 0 plays once, unlike for music.
  return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
}

// The mixer reads -1 as every channel, so a failed play's handle must not be passed here or to the
// two methods below.
void MixerAudioBackend::stopEffect(int handle) { Mix_HaltChannel(handle); }
void MixerAudioBackend::pauseEffect(int handle) { Mix_Pause(handle); }
void MixerAudioBackend::resumeEffect(int handle) { Mix_Resume(handle); }

void MixerAudioBackend::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  for (auto& [path, chunk] : chunks_) Mix_VolumeChunk(chunk, effectsVolume_);
}

}  // namespace platform
