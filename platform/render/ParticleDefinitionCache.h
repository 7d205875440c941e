#pragma once

#include "platform/render/ParticleDefinition.h"

#include <map>
#include <string>

namespace platform {

// Particle definitions by file, read and parsed once: a level builds pools of the same few
// effects, and each file read and parsed again cost more than the whole system it defines.
// Keyed by the file's full path, so another folder's file of the same name is read on its own.
class ParticleDefinitionCache {
 public:
  static ParticleDefinitionCache& instance();

  // nullptr when the file is missing or is no particle definition (tried again on the next call).
  const ParticleDefinition* find(const std::string& file);

 private:
  std::map<std::string, ParticleDefinition> definitions_;
};

}  // namespace platform
