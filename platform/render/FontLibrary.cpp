#include "platform/render/FontLibrary.h"

#include "platform/services/FileUtils.h"

#include <algorithm>

namespace platform {

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() : ready_(TTF_WasInit() > 0 || TTF_Init() == 0) {}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::string FontLibrary::resolve(const std::string& name) const {
  std::string file = name;
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".ttf") != 0) file += ".ttf";
  if (auto path = FileUtils::instance().fullPathForFilename(file)) return *path;
  return kFallbackFont;
}

TTF_Font* FontLibrary::font(const std::string& name, int size) {
  if (!ready_) return nullptr;
  size = std::clamp(size, 1, 1000);
  const std::string path = resolve(name);
  const auto key = std::make_pair(path, size);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
  if (!opened && path != kFallbackFont) opened = TTF_OpenFont(kFallbackFont, size);
  if (!opened) return nullptr;
  fonts_[key] = opened;
  return opened;
}

}  // namespace platform
