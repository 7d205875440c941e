/*
 * Turns a parsed JSON document into an AnimationSetFile. fromJson checks the top level and passes
 * each entry to readRecord, and one refused record refuses the whole set. Loop counts and frame
 * names are not stored but worked out from a record's fields when asked for.
 */
#include "platform/render/AnimationSetFile.h"

#include "platform/services/DataNumber.h"

#include <cmath>

namespace platform {

namespace {

// A value of the wrong type counts as absent. For fps that refuses the record, while the size and
// time fields just stay unset.
std::optional<double> optionalNumber(const nlohmann::json& record, const char* key) {
  auto found = record.find(key);
  if (found == record.end() || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

std::optional<AnimationSetFile::Record> readRecord(const nlohmann::json& record) {
  if (!record.is_object()) return std::nullopt;
  auto name = record.find("name");
  auto count = record.find("framecount");
  auto fps = optionalNumber(record, "fps");
  if (name == record.end() || !name->is_string() || count == record.end() || !count->is_number_integer() || !fps) {
    return std::nullopt;
  }
  AnimationSetFile::Record result;
  result.name = name->get<std::string>();
  result.frameCount = numberOr<int>(*count, 0);
  result.fps = *fps;
  if (result.frameCount <= 0 || result.fps <= 0) return std::nullopt;
  result.width = optionalNumber(record, "width").value_or(0);
  result.height = optionalNumber(record, "height").value_or(0);
  result.delayTime = optionalNumber(record, "delaytime");
  result.showTime = optionalNumber(record, "showtime");
  return result;
}

}  // namespace

int AnimationSetFile::Record::loops() const {
  if (!showTime) return -1;
  // The added 1 counts the run still going when showTime is up: 8 frames at 4 fps last 2 seconds,
  // so a showTime of 5 gives floor(2.5) + 1 = 3 runs.
  return clampNumber<int>(std::floor(*showTime / (frameCount * (1.0 / fps))) + 1);
}

std::string AnimationSetFile::Record::frameName(int number) const {
  return name + "_" + std::to_string(number) + ".png";
}

std::optional<AnimationSetFile> AnimationSetFile::fromJson(const nlohmann::json& document) {
  if (!document.is_object()) return std::nullopt;
  auto file = document.find("file");
  auto animations = document.find("animations");
  if (file == document.end() || !file->is_string() || animations == document.end() || !animations->is_array()) {
    return std::nullopt;
  }
  AnimationSetFile set;
  set.file = file->get<std::string>();
  auto isCat = document.find("iscat");
  // Anything but a boolean true, such as the number 1, leaves this false and the image file ending
  // in .png.
  set.isCat = isCat != document.end() && isCat->is_boolean() && isCat->get<bool>();
  for (const nlohmann::json& entry : *animations) {
    auto record = readRecord(entry);
    if (!record) return std::nullopt;
    set.animations.push_back(*record);
  }
  return set;
}

}  // namespace platform
