/*
 * Turns sprite sheet descriptions, already parsed into JSON, into FrameInfo lists. The plist path
 * picks a reader by the format number in the metadata and also collects the texture name and
 * further pages; the JSON path accepts a list or an object of entries. Required geometry that is
 * missing makes the whole table fail, while optional fields fall back to values taken from the
 * frame's own rectangle or to zero. The helpers keep no state, so the calls are independent.
 */
#include "platform/render/FrameTable.h"

#include "platform/services/DataNumber.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

using nlohmann::json;

// Takes JSON numbers only: a number written as a string counts as absent, and so does any key
// looked up in something that is not an object.
std::optional<float> number(const json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto found = object.find(key);
  if (found == object.end() || !found->is_number()) return std::nullopt;
  return found->get<float>();
}

float numberOr(const json& object, const char* key, float fallback) {
  return number(object, key).value_or(fallback);
}

// Only a JSON true counts; a missing key, the number 1 or the string "true" all read as false.
bool flag(const json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

// Reads a text field such as "{2,3}". A missing key, a value that is not a string and a wrong
// count of numbers all give nullopt, so callers can supply one default for all three.
std::optional<std::vector<float>> numbersAt(const json& object, const char* key, std::size_t count) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return FrameTable::parseNumbers(found->get<std::string>(), count);
}

// One entry of a JSON frame table; nullopt when its rectangle is missing.
std::optional<FrameInfo> jsonFrame(const std::string& name, const json& entry) {
  // The key has to be known to exist before the lookup below, because operator[] on a const json
  // object must not be given a missing key.
  if (!entry.is_object() || !entry.contains("frame")) return std::nullopt;
  const json& frame = entry["frame"];
  auto x = number(frame, "x"), y = number(frame, "y"), w = number(frame, "w"), h = number(frame, "h");
  if (!x || !y || !w || !h || *w < 0 || *h < 0) return std::nullopt;
  FrameInfo info;
  info.name = name;
  info.rotated = flag(entry, "rotated");
  // A rotated entry has its sides exchanged: w 30 and h 50 become a rectangle 50 wide and 30 high.
  // The plist readers take the size as written.
  info.rect = info.rotated ? Rect{Vec2{*x, *y}, Size{*h, *w}} : Rect{Vec2{*x, *y}, Size{*w, *h}};
  // Stands in for absent objects so that numberOr yields its fallbacks. It is a named local
  // because the references below must not outlive it.
  const json empty = json::object();
  const json& source = entry.contains("sourceSize") ? entry["sourceSize"] : empty;
  info.sourceSize = Size{numberOr(source, "w", info.rect.size.width), numberOr(source, "h", info.rect.size.height)};
  const json& trimmed = entry.contains("spriteSourceSize") ? entry["spriteSourceSize"] : empty;
  const float tx = numberOr(trimmed, "x", 0), ty = numberOr(trimmed, "y", 0);
  const float tw = numberOr(trimmed, "w", info.sourceSize.width), th = numberOr(trimmed, "h", info.sourceSize.height);
  // Distance from the centre of the source picture to the centre of the trimmed part, with y
  // turned to point up. For a 100 by 80 source and a trimmed part at 10,20 of size 40 by 30, x is
  // 10 + 20 - 50 = -20 and y is 40 - (20 + 15) = 5.
  info.offset = Vec2{tx + tw * 0.5f - info.sourceSize.width * 0.5f, info.sourceSize.height * 0.5f - (ty + th * 0.5f)};
  return info;
}

// Format 0 keeps each value as a number under its own key and has no rotation. The original size
// may be written negative, so its absolute value is taken; without it the frame's own size is
// used.
std::optional<FrameInfo> plistFrameFormat0(const std::string& name, const json& entry) {
  auto x = number(entry, "x"), y = number(entry, "y"), w = number(entry, "width"), h = number(entry, "height");
  if (!x || !y || !w || !h) return std::nullopt;
  FrameInfo info{name, Rect{Vec2{*x, *y}, Size{*w, *h}}, false,
                 Vec2{numberOr(entry, "offsetX", 0), numberOr(entry, "offsetY", 0)},
                 Size{std::abs(numberOr(entry, "originalWidth", *w)), std::abs(numberOr(entry, "originalHeight", *h))}};
  return info;
}

// Format 2 packs its values into brace texts. Only the frame rectangle is required: an unreadable
// offset becomes zero and an unreadable source size becomes the size of the rectangle.
std::optional<FrameInfo> plistFrameFormat2(const std::string& name, const json& entry) {
  auto rect = numbersAt(entry, "frame", 4);
  if (!rect) return std::nullopt;
  auto offset = numbersAt(entry, "offset", 2).value_or(std::vector<float>{0, 0});
  auto source = numbersAt(entry, "sourceSize", 2).value_or(std::vector<float>{(*rect)[2], (*rect)[3]});
  return FrameInfo{name, Rect{Vec2{(*rect)[0], (*rect)[1]}, Size{(*rect)[2], (*rect)[3]}}, flag(entry, "rotated"),
                   Vec2{offset[0], offset[1]}, Size{source[0], source[1]}};
}

// Same rules as format 2, under the key names of format 3.
std::optional<FrameInfo> plistFrameFormat3(const std::string& name, const json& entry) {
  auto rect = numbersAt(entry, "textureRect", 4);
  if (!rect) return std::nullopt;
  auto offset = numbersAt(entry, "spriteOffset", 2).value_or(std::vector<float>{0, 0});
  auto source = numbersAt(entry, "spriteSourceSize", 2).value_or(std::vector<float>{(*rect)[2], (*rect)[3]});
  return FrameInfo{name, Rect{Vec2{(*rect)[0], (*rect)[1]}, Size{(*rect)[2], (*rect)[3]}},
                   flag(entry, "textureRotated"), Vec2{offset[0], offset[1]}, Size{source[0], source[1]}};
}

// The first of the two keys that holds a string wins, so realTextureFileName goes before
// textureFileName; the result is empty when neither does.
std::string textureFileOf(const json& plist) {
  if (!plist.contains("metadata") || !plist["metadata"].is_object()) return {};
  const json& metadata = plist["metadata"];
  for (const char* key : {"realTextureFileName", "textureFileName"}) {
    auto found = metadata.find(key);
    if (found != metadata.end() && found->is_string()) return found->get<std::string>();
  }
  return {};
}

// Refusing separators and the two dot names keeps a page from pointing out of the sheet's folder.
bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// A sheet without pages gives an empty list, which is valid; nullopt is kept for a malformed list
// and makes fromPlist fail.
std::optional<std::vector<std::string>> pagesOf(const json& plist) {
  if (!plist.contains("metadata") || !plist["metadata"].is_object()) return std::vector<std::string>{};
  auto found = plist["metadata"].find("pages");
  if (found == plist["metadata"].end()) return std::vector<std::string>{};
  if (!found->is_array() || found->size() > FrameTable::kMaxPages) return std::nullopt;
  std::vector<std::string> pages;
  for (const json& page : *found) {
    if (!page.is_string() || !isPlainFileName(page.get<std::string>())) return std::nullopt;
    pages.push_back(page.get<std::string>());
  }
  return pages;
}

}  // namespace

// Braces, commas and spaces only separate numbers, so "{{2,3},{30,40}}" yields 2, 3, 30, 40. The
// nesting is not looked at; the expected count is what tells a pair from a rectangle.
std::optional<std::vector<float>> FrameTable::parseNumbers(const std::string& text, std::size_t count) {
  std::vector<float> values;
  const char* cursor = text.c_str();
  while (*cursor) {
    if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
      ++cursor;
      continue;
    }
    char* end = nullptr;
    const float value = std::strtof(cursor, &end);
    // strtof consumed nothing, so the cursor would never move past this character and the loop
    // would not end.
    if (end == cursor) return std::nullopt;
    values.push_back(value);
    cursor = end;
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

std::optional<FrameTable::Sheet> FrameTable::fromPlist(const json& plist) {
  if (!plist.is_object() || !plist.contains("frames") || !plist["frames"].is_object()) return std::nullopt;
  int format = 0;
  if (plist.contains("metadata") && plist["metadata"].is_object()) {
    format = clampNumber<int>(numberOr(plist["metadata"], "format", 0));
  }
  std::optional<std::vector<std::string>> pages = pagesOf(plist);
  if (!pages) return std::nullopt;
  Sheet sheet{textureFileOf(plist), {}, std::move(*pages)};
  for (const auto& [name, entry] : plist["frames"].items()) {
    if (!entry.is_object()) return std::nullopt;
    // Every format number other than 0 and 3 goes to the format 2 reader, format 1 included.
    std::optional<FrameInfo> info = format == 0   ? plistFrameFormat0(name, entry)
                                    : format == 3 ? plistFrameFormat3(name, entry)
                                                  : plistFrameFormat2(name, entry);
    // One unreadable frame rejects the sheet, so a caller does not get a table with silent gaps.
    if (!info) return std::nullopt;
    sheet.frames.push_back(*info);
  }
  return sheet;
}

std::optional<std::vector<FrameInfo>> FrameTable::fromJson(const json& table) {
  if (!table.is_object() || !table.contains("frames")) return std::nullopt;
  const json& frames = table["frames"];
  std::vector<FrameInfo> result;
  if (frames.is_array()) {
    for (const json& entry : frames) {
      if (!entry.is_object() || !entry.contains("filename") || !entry["filename"].is_string()) return std::nullopt;
      auto info = jsonFrame(entry["filename"].get<std::string>(), entry);
      if (!info) return std::nullopt;
      result.push_back(*info);
    }
    return result;
  }
  if (!frames.is_object()) return std::nullopt;
  // nlohmann::json keeps object keys sorted, so these frames come out in name order, while the
  // list form above keeps the order of the table.
  for (const auto& [name, entry] : frames.items()) {
    auto info = jsonFrame(name, entry);
    if (!info) return std::nullopt;
    result.push_back(*info);
  }
  return result;
}

}  // namespace platform
