#pragma once

#include "platform/render/FrameInfo.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Readers of the frame tables that describe a sprite sheet.
class FrameTable {
 public:
  struct Sheet {
    std::string textureFile;  // as the table names it; empty when it names none
    std::vector<FrameInfo> frames;
    // Further pages of the same sheet, plain file names beside it: a large sheet split so that a
    // screen decodes only the pages it draws.
    std::vector<std::string> pages;
  };
  static constexpr std::size_t kMaxPages = 64;

  // A sheet ".plist" already read into JSON (texture-packer formats 0 to 3); nullopt when malformed,
  // also when its pages are not a list of at most kMaxPages plain file names.
  static std::optional<Sheet> fromPlist(const nlohmann::json& plist);
  // A JSON frame table: `frames` as a list of entries with `filename`, or as an object keyed by name.
  static std::optional<std::vector<FrameInfo>> fromJson(const nlohmann::json& table);
  // Parses "{a,b}" and "{{a,b},{c,d}}" texts into their numbers; nullopt when malformed.
  static std::optional<std::vector<float>> parseNumbers(const std::string& text, std::size_t count);
};

}  // namespace platform
