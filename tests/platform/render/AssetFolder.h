/*
 * Gives a render test its own folder for asset files, which FileUtils can find for as long as the
 * object lives.
 */
#pragma once

#include "platform/services/FileUtils.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::testing {

// A temporary folder at the front of the search paths, removed again at the end.
class AssetFolder {
 public:
  AssetFolder() {
    static int counter = 0;
    // The process id separates test programs running at the same time, and the counter separates
    // folders made within one process.
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("vemko_render_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
    FileUtils::instance().addSearchPath(path_.string() + "/", true);
  }
  ~AssetFolder() {
    FileUtils::instance().removeSearchPath(path_.string() + "/");
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  void writePng(const std::string& name, SDL_Surface* surface) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    // A failed ASSERT leaves only this helper, so the calling test runs on, marked as failed.
    ASSERT_EQ(IMG_SavePNG(surface, (path_ / name).c_str()), 0);
  }
  std::string read(const std::string& name) const {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::testing
