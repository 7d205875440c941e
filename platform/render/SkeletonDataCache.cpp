/*
 * Loads skeleton files and keeps the results as shared, read-only data under their names. A file
 * passes through reading, JSON parsing and fromJson, and a failure at any step leaves the cache as
 * it was.
 */
#include "platform/render/SkeletonDataCache.h"

#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

namespace platform {

SkeletonDataCache& SkeletonDataCache::instance() {
  static SkeletonDataCache cache;
  return cache;
}

bool SkeletonDataCache::loadFile(const std::string& file) {
  std::optional<std::string> text = FileUtils::instance().getDataFromFile(file);
  if (!text) return false;
  std::optional<nlohmann::json> document = parseJson(*text);
  if (!document) return false;
  std::optional<SkeletonData> data = SkeletonData::fromJson(*document);
  if (!data) return false;
  // Copied first, since moving the data into addData would empty the name it refers to.
  const std::string name = data->name;
  addData(name, std::move(*data));
  return true;
}

// An existing entry is replaced; holders of the old pointer keep the old data alive.
void SkeletonDataCache::addData(const std::string& name, SkeletonData data) {
  data_[name] = std::make_shared<const SkeletonData>(std::move(data));
}

SkeletonDataPtr SkeletonDataCache::getData(const std::string& name) const {
  auto found = data_.find(name);
  return found == data_.end() ? nullptr : found->second;
}

}  // namespace platform
