/*
 * Keeps animations by name and builds them from set files. Loading goes from the set's text to its
 * parsed form, then to the frame table, then to the sheet texture, and a step that fails returns
 * nullptr at once. The loadSet overloads join this path at later points for callers that already
 * hold the parsed data.
 */
#include "platform/render/AnimationCache.h"

#include "platform/render/FrameTable.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

namespace platform {

AnimationCache& AnimationCache::instance() {
  static AnimationCache cache;
  return cache;
}

TexturePtr AnimationCache::loadFile(const std::string& setFile) {
  std::optional<std::string> text = FileUtils::instance().getDataFromFile(setFile);
  if (!text) return nullptr;
  std::optional<nlohmann::json> document = parseJson(*text);
  if (!document) return nullptr;
  std::optional<AnimationSetFile> set = AnimationSetFile::fromJson(*document);
  if (!set) return nullptr;
  return loadSet(*set);
}

TexturePtr AnimationCache::loadSet(const AnimationSetFile& set) {
  std::optional<std::string> tableText = FileUtils::instance().getDataFromFile(set.frameTableFile());
  if (!tableText) return nullptr;
  std::optional<nlohmann::json> table = parseJson(*tableText);
  if (!table) return nullptr;
  return loadSet(set, *table);
}

TexturePtr AnimationCache::loadSet(const AnimationSetFile& set, const nlohmann::json& table) {
  std::optional<std::vector<FrameInfo>> frames = FrameTable::fromJson(table);
  if (!frames) return nullptr;
  TexturePtr texture = TextureCache::instance().addImage(set.imageFile());
  if (!texture) return nullptr;
  std::unordered_map<std::string, const FrameInfo*> byName;
  // The map points into frames, which must stay unchanged while the map is used. If the table
  // repeats a name, its last entry wins.
  for (const FrameInfo& info : *frames) byName[info.name] = &info;

  std::vector<AnimationPtr> made;
  for (const AnimationSetFile::Record& record : set.animations) {
    std::vector<SpriteFramePtr> animationFrames;
    for (int number = 1; number <= record.frameCount; ++number) {
      auto found = byName.find(record.frameName(number));
      if (found == byName.end()) return nullptr;
      const FrameInfo& info = *found->second;
      // Animation frames are cut unrotated, whatever the table's flag says.
      animationFrames.push_back(SpriteFrame::create(texture, info.rect, false, info.offset, info.sourceSize));
    }
    // Turns a rate into seconds a frame: 25 fps gives 0.04. Sets read by fromJson have a rate
    // above zero, so the division is defined for them.
    AnimationPtr animation = Animation::create(record.name, std::move(animationFrames), 1.0 / record.fps);
    // A width or height left at 0 makes animation sprites ignore the display size.
    animation->setDisplaySize(Size{static_cast<float>(record.width), static_cast<float>(record.height)});
    animation->setLoops(record.loops());
    animation->setDelayTime(record.delayTime);
    made.push_back(std::move(animation));
  }
  // Registered only once every record has succeeded, so a frame missing from the last animation
  // leaves the cached ones untouched.
  for (AnimationPtr& animation : made) addAnimation(std::move(animation));
  return texture;
}

void AnimationCache::addAnimation(AnimationPtr animation) {
  // The pointer is moved by the assignment itself, after getName() has given the key.
  if (animation) animations_[animation->getName()] = std::move(animation);
}

AnimationPtr AnimationCache::getAnimation(const std::string& name) const {
  auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

bool AnimationCache::setAnimationFps(const std::string& name, double fps) {
  auto found = animations_.find(name);
  if (found == animations_.end() || fps <= 0) return false;
  // Changes the shared animation object, so sprites already playing it take the new speed as well.
  found->second->setDelayPerUnit(1.0 / fps);
  return true;
}

// Drops only the cache's own pointers; a sprite that holds an animation keeps it alive.
void AnimationCache::removeAll() { animations_.clear(); }

}  // namespace platform
