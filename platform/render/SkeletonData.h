#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A skeleton in our own JSON format:
// {"name": "...", "scale": authoring scale (1), "fps": frames per second (60), "width", "height",
//  "bones": [{"name", "parent" ("" for the root), "frames": [sprite frame names], "x", "y", "rotation",
//             "scaleX", "scaleY", "z"}],
//  "movements": [{"name", "duration" (frames), "loop" (true),
//                 "bones": {"<bone>": [{"frame", "x", "y", "rotation", "scaleX", "scaleY", "opacity",
//                                       "display"}]}}]}
// Keyframe values add to (x, y, rotation) or multiply (scales) the bone's own and are interpolated
// linearly between keyframes; "display" (the shown frame of the bone) and opacity step or blend.
struct SkeletonData {
  struct Bone {
    std::string name, parent;
    std::vector<std::string> frames;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int z = 0;
  };
  struct Key {
    int frame = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
    int display = 0;
  };
  struct Track {
    std::string bone;
    std::vector<Key> keys;  // by frame
  };
  struct Movement {
    std::string name;
    int duration = 1;
    bool loop = true;
    std::vector<Track> tracks;
  };

  std::string name;
  float scale = 1;
  double fps = 60;
  float width = 0, height = 0;
  std::vector<Bone> bones;  // parents before children
  std::vector<Movement> movements;

  // Nullopt on a missing name, a duplicate or unknown bone, a parent cycle or a bad number.
  static std::optional<SkeletonData> fromJson(const nlohmann::json& document);
  const Movement* findMovement(const std::string& movement) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace platform
