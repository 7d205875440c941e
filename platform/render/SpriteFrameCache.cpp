/*
 * Fills one map of frames by name from sheets, JSON tables or single frames, and hands out shared
 * pointers from it. A sheet is read and parsed along with its pages, then each one's texture is
 * fetched and its frames stored. The sheet's name is recorded last, so only a complete load makes
 * later calls return early. JSON tables leave no such record and are read again on each call.
 */
#include "platform/render/SpriteFrameCache.h"

#include "platform/render/FrameTable.h"
#include "platform/render/Plist.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include <utility>

namespace platform {

namespace {

std::string folderOf(const std::string& name) {
  // The slash is kept so a file name can be appended: "ui/hero.plist" gives "ui/".
  const auto slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& name) {
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of('/');
  // A dot inside a folder name is no extension: "v1.2/hero" becomes "v1.2/hero.png", not "v1.png".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? name.substr(0, dot) : name) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
  return loadPlist(plistName, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
  return loadPlist(plistName, &textureName);
}

bool SpriteFrameCache::loadPlist(const std::string& plistName, const std::string* textureName) {
  // Only the plist name counts here: a second load with another texture name changes nothing.
  if (loadedSheets_.contains(plistName)) return true;
  std::optional<FrameTable::Sheet> sheet = readSheet(plistName);
  if (!sheet) return false;
  // Every page is read before any frame is added. A page's own page list is not followed, so
  // pages cannot lead round in a circle.
  std::vector<std::pair<std::string, FrameTable::Sheet>> pages;
  for (const std::string& page : sheet->pages) {
    std::string pageName = folderOf(plistName) + page;
    std::optional<FrameTable::Sheet> pageSheet = readSheet(pageName);
    if (!pageSheet) return false;
    pages.emplace_back(std::move(pageName), std::move(*pageSheet));
  }
  if (!addSheet(plistName, *sheet, textureName)) return false;
  for (const auto& [pageName, pageSheet] : pages) {
    // A given texture name applies to the main sheet alone. When a page's texture fails, frames
    // already added stay, but the sheet is not recorded, so the next call tries again.
    if (!addSheet(pageName, pageSheet, nullptr)) return false;
  }
  loadedSheets_.insert(plistName);
  return true;
}

std::optional<FrameTable::Sheet> SpriteFrameCache::readSheet(const std::string& plistName) {
  std::optional<std::string> text = FileUtils::instance().getDataFromFile(plistName);
  if (!text) return std::nullopt;
  std::optional<nlohmann::json> plist = Plist::parse(*text);
  if (!plist) return std::nullopt;
  return FrameTable::fromPlist(*plist);
}

bool SpriteFrameCache::addSheet(const std::string& plistName, const FrameTable::Sheet& sheet,
                                const std::string* textureName) {
  std::string texturePath;
  if (textureName) {
    texturePath = *textureName;
  } else if (!sheet.textureFile.empty()) {
    texturePath = folderOf(plistName) + sheet.textureFile;
  } else {
    texturePath = withPngExtension(plistName);
  }
  TexturePtr texture = TextureCache::instance().addImage(texturePath);
  // Checked before any frame is stored, so no frame is made over a null texture.
  if (!texture) return false;
  addFrames(sheet.frames, texture);
  return true;
}

bool SpriteFrameCache::addSpriteFramesWithJson(const std::string& jsonName, const std::string& textureName) {
  std::optional<std::string> text = FileUtils::instance().getDataFromFile(jsonName);
  if (!text) return false;
  std::optional<nlohmann::json> table = parseJson(*text);
  if (!table) return false;
  std::optional<std::vector<FrameInfo>> frames = FrameTable::fromJson(*table);
  if (!frames) return false;
  TexturePtr texture = TextureCache::instance().addImage(textureName);
  if (!texture) return false;
  addFrames(*frames, texture);
  return true;
}

void SpriteFrameCache::addFrames(const std::vector<FrameInfo>& frames, const TexturePtr& texture) {
  for (const FrameInfo& info : frames) {
    // A later frame of the same name replaces the earlier one; holders of the old pointer keep
    // their frame.
    frames_[info.name] = SpriteFrame::create(texture, info.rect, info.rotated, info.offset, info.sourceSize);
  }
}

void SpriteFrameCache::addSpriteFrame(SpriteFramePtr frame, const std::string& name) {
  if (frame) frames_[name] = std::move(frame);
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistName) const { return loadedSheets_.contains(plistName); }

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second;
}

// The sheet stays recorded as loaded, so adding it again does not bring this frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

// Both are cleared together: a sheet name left behind would make its next load succeed without
// adding frames.
void SpriteFrameCache::removeAll() {
  frames_.clear();
  loadedSheets_.clear();
}

}  // namespace platform
