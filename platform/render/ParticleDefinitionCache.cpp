/*
 * Resolves a file name to its full path, returns the stored definition for that path if there is
 * one, and otherwise reads, parses and stores it.
 */
#include "platform/render/ParticleDefinitionCache.h"

#include "platform/render/Plist.h"
#include "platform/services/FileUtils.h"

namespace platform {

ParticleDefinitionCache& ParticleDefinitionCache::instance() {
  static ParticleDefinitionCache cache;
  return cache;
}

const ParticleDefinition* ParticleDefinitionCache::find(const std::string& file) {
  const std::optional<std::string> path = FileUtils::instance().fullPathForPackagedFile(file);
  if (!path) return nullptr;
  if (auto found = definitions_.find(*path); found != definitions_.end()) return &found->second;
  std::optional<std::string> text = FileUtils::readRegularFile(*path, FileUtils::kMaxDataFileBytes);
  if (!text) return nullptr;
  std::optional<nlohmann::json> plist = Plist::parse(*text);
  if (!plist) return nullptr;
  std::optional<ParticleDefinition> definition = ParticleDefinition::fromPlist(*plist);
  if (!definition) return nullptr;
  // Map entries are not moved by later insertions and none are erased here, so the returned
  // pointer stays valid as the cache grows.
  return &definitions_.emplace(*path, std::move(*definition)).first->second;
}

}  // namespace platform
