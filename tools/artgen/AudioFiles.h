#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writers for the two audio formats the game ships.
namespace artgen::AudioFiles {

// RIFF/WAVE, 16-bit PCM, mono.
void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate);
// Ogg Vorbis, mono, variable bit rate; the stream serial is fixed so the bytes repeat run after run.
void writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int rate, float quality);

}  // namespace artgen::AudioFiles
