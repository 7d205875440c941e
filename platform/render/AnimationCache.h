#pragma once

#include "platform/render/Animation.h"
#include "platform/render/AnimationSetFile.h"
#include "platform/render/Texture.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

// Animations by name, which animation sprites play from. Fills itself from animation set files
// (".a2", or single-animation ".json" of the same schema) and their sheets.
class AnimationCache {
 public:
  static AnimationCache& instance();

  // Reads the set, its sheet image and its list-form frame table, and registers every animation
  // (replacing ones of the same name). Nothing is registered when the set, the sheet or any frame
  // is missing or malformed. Returns the sheet's texture, or nullptr on failure.
  TexturePtr loadFile(const std::string& setFile);
  // The same from a set already read.
  TexturePtr loadSet(const AnimationSetFile& set);
  // The same from a set and its frame table already read.
  TexturePtr loadSet(const AnimationSetFile& set, const nlohmann::json& frameTable);

  void addAnimation(AnimationPtr animation);
  AnimationPtr getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  // Sets the animation to 1/fps seconds a frame; false when there is no such animation or fps <= 0.
  bool setAnimationFps(const std::string& name, double fps);
  void removeAll();

 private:
  std::unordered_map<std::string, AnimationPtr> animations_;
};

}  // namespace platform
