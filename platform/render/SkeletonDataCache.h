#pragma once

#include "platform/render/SkeletonData.h"

#include <string>
#include <unordered_map>

namespace platform {

// Skeleton data by name, which skeleton nodes take theirs from.
class SkeletonDataCache {
 public:
  static SkeletonDataCache& instance();

  // Reads a skeleton file and stores it under its "name"; false when it is missing or malformed.
  bool loadFile(const std::string& file);
  void addData(const std::string& name, SkeletonData data);
  SkeletonDataPtr getData(const std::string& name) const;
  void removeAll() { data_.clear(); }

 private:
  std::unordered_map<std::string, SkeletonDataPtr> data_;
};

}  // namespace platform
