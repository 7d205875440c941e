#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// An animation set (".a2", or a single-animation ".json" of the same schema): a sheet base name
// and the animations cut from it.
struct AnimationSetFile {
  struct Record {
    std::string name;
    int frameCount = 0;
    double fps = 0;
    double width = 0, height = 0;
    std::optional<double> delayTime;
    std::optional<double> showTime;

    // Runs the animation makes: floor(showTime / (frameCount / fps)) + 1, or -1 (for ever).
    int loops() const;
    // Frame number i (from 1) in the sheet's frame table: "<name>_<i>.png".
    std::string frameName(int number) const;
  };

  std::string file;
  bool isCat = false;
  std::vector<Record> animations;

  std::string imageFile() const { return file + (isCat ? ".cat" : ".png"); }
  std::string frameTableFile() const { return file + ".json"; }

  // Nullopt when a required key is missing or has the wrong type, or a count or rate is not positive.
  static std::optional<AnimationSetFile> fromJson(const nlohmann::json& document);
};

}  // namespace platform
