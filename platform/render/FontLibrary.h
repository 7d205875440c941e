#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace platform {

// Opened TrueType fonts by file and size. Font names without a ".ttf" file in the search paths
// ("arial" and the like) map to the system's DejaVu Sans.
class FontLibrary {
 public:
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  static FontLibrary& instance();
  ~FontLibrary();

  // nullptr when neither the named font nor the fallback opens.
  TTF_Font* font(const std::string& name, int size);
  std::string resolve(const std::string& name) const;

 private:
  FontLibrary();
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  bool ready_;
};

}  // namespace platform
