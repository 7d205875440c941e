/*
 * Opens TrueType fonts on demand and hands out TTF_Font pointers that the single library object
 * keeps and closes itself. A request is clamped, its name resolved to a path, and path, size and
 * outline looked up together among the opened fonts. On a miss the file's bytes are read once and
 * a font is opened over that memory.
 */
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
  // Runs before the members are destroyed, so the file bytes still exist while the fonts close.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::string FontLibrary::resolve(const std::string& name) const {
  std::string file = name;
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".ttf") != 0) file += ".ttf";
  if (auto path = FileUtils::instance().fullPathForPackagedFile(file)) return *path;
  return kFallbackFont;
}

TTF_Font* FontLibrary::open(const std::string& path, int size, int outline) {
  auto file = files_.find(path);
  if (file == files_.end()) {
    std::optional<std::string> bytes = FileUtils::readRegularFile(path, kMaxFontBytes);
    if (!bytes) return nullptr;
    file = files_.emplace(path, std::move(*bytes)).first;
  }
  // The open font keeps reading from these bytes. Adding other files to the map does not move
  // them, and closing the font frees only the SDL_RWops.
  SDL_RWops* source = SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
  TTF_Font* opened = source ? TTF_OpenFontRW(source, 1, size) : nullptr;
  if (opened) TTF_SetFontOutline(opened, outline);
  return opened;
}

TTF_Font* FontLibrary::font(const std::string& name, int size, int outline) {
  if (!ready_) return nullptr;
  size = std::clamp(size, 1, 1000);
  outline = std::max(outline, 0);
  const std::string path = resolve(name);
  const auto key = std::make_tuple(path, size, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* opened = open(path, size, outline);
  // The fallback is stored under the path first asked for, so later calls with this size and
  // outline do not try the failing file again.
  if (!opened && path != kFallbackFont) opened = open(kFallbackFont, size, outline);
  if (!opened) return nullptr;
  fonts_[key] = opened;
  return opened;
}

}  // namespace platform
