#pragma once

#include <filesystem>

namespace artgen {

// One review picture of every frame of every sheet and the first frame of every animation, each with its name.
// It reads the generated files back, so it also shows what a loader would find.
class ContactSheet {
public:
    static void write(const std::filesystem::path& assetDir, const std::filesystem::path& outPng);
};

}  // namespace artgen
