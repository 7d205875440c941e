#pragma once

#include "platform/render/FrameInfo.h"
#include "platform/render/FrameTable.h"
#include "platform/render/SpriteFrame.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

// Sprite frames by name, filled from sheet ".plist" files and JSON frame tables.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Loads a sheet once, with the pages it lists; its texture is the one the sheet names (beside the
  // sheet), else the sheet's name with ".png". False when the sheet, a page or a texture cannot be
  // read. Each page has its own texture, decoded only when something on that page is drawn.
  bool addSpriteFramesWithFile(const std::string& plistName);
  bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
  // A JSON frame table (list or hash form) over the named texture.
  bool addSpriteFramesWithJson(const std::string& jsonName, const std::string& textureName);
  void addFrames(const std::vector<FrameInfo>& frames, const TexturePtr& texture);
  void addSpriteFrame(SpriteFramePtr frame, const std::string& name);

  bool isSheetLoaded(const std::string& plistName) const;
  SpriteFramePtr getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeAll();

 private:
  bool loadPlist(const std::string& plistName, const std::string* textureName);
  static std::optional<FrameTable::Sheet> readSheet(const std::string& plistName);
  bool addSheet(const std::string& plistName, const FrameTable::Sheet& sheet, const std::string* textureName);

  std::unordered_map<std::string, SpriteFramePtr> frames_;
  std::unordered_set<std::string> loadedSheets_;
};

}  // namespace platform
