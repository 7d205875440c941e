/*
 * Builds a SkeletonData from a parsed JSON document, accepting it whole or not at all. The small
 * readers below throw BadSkeleton on a value of the wrong type, and fromJson turns that into
 * nullopt, so a caller never sees a half-filled skeleton. Bones are read first and put in parent
 * order; their names are then the list against which the tracks of each movement are checked.
 */
#include "platform/render/SkeletonData.h"

#include "platform/services/DataNumber.h"

#include <algorithm>
#include <map>
#include <set>

namespace platform {

namespace {

// Thrown by the readers in this namespace and caught in fromJson, which lets nested reads give up
// without passing an error back through each level.
struct BadSkeleton {};

// A missing key gives the fallback, but a key that is present with anything except a number, null
// included, rejects the skeleton.
float number(const nlohmann::json& object, const char* key, float fallback) {
  auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_number()) throw BadSkeleton{};
  return clampNumber<float>(found->get<double>());
}

// Null counts as missing here, so an optional text may be written as null and comes back empty.
std::string text(const nlohmann::json& object, const char* key, bool required) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) {
    if (required) throw BadSkeleton{};
    return {};
  }
  if (!found->is_string()) throw BadSkeleton{};
  return found->get<std::string>();
}

SkeletonData::Bone readBone(const nlohmann::json& entry) {
  if (!entry.is_object()) throw BadSkeleton{};
  SkeletonData::Bone bone{text(entry, "name", true), text(entry, "parent", false), {},
                          number(entry, "x", 0), number(entry, "y", 0), number(entry, "rotation", 0),
                          number(entry, "scaleX", 1), number(entry, "scaleY", 1), clampNumber<int>(number(entry, "z", 0))};
  if (auto frames = entry.find("frames"); frames != entry.end()) {
    if (!frames->is_array()) throw BadSkeleton{};
    for (const auto& frame : *frames) {
      if (!frame.is_string()) throw BadSkeleton{};
      bone.frames.push_back(frame.get<std::string>());
    }
  }
  return bone;
}

// Parents first, so bones can be built in order; throws on unknown parents and cycles.
std::vector<SkeletonData::Bone> parentsFirst(std::vector<SkeletonData::Bone> bones) {
  // The pointers go into the by-value `bones`, which must not grow or shrink while the map is in
  // use. A failed emplace means two bones share a name.
  std::map<std::string, const SkeletonData::Bone*> byName;
  for (const auto& bone : bones) {
    if (!byName.emplace(bone.name, &bone).second) throw BadSkeleton{};
  }
  std::vector<SkeletonData::Bone> ordered;
  std::set<std::string> placed;
  // Each pass places the bones whose parent is already placed. For C (child of B), B (child of A)
  // and A in that order, pass one places A, pass two B and pass three C. A pass that places
  // nothing can never be followed by one that does, so the loop ends there.
  while (ordered.size() < bones.size()) {
    const std::size_t before = ordered.size();
    for (const auto& bone : bones) {
      if (placed.contains(bone.name)) continue;
      if (!bone.parent.empty() && !byName.contains(bone.parent)) throw BadSkeleton{};
      if (bone.parent.empty() || placed.contains(bone.parent)) {
        ordered.push_back(bone);
        placed.insert(bone.name);
      }
    }
    if (ordered.size() == before) throw BadSkeleton{};  // a cycle
  }
  return ordered;
}

SkeletonData::Movement readMovement(const nlohmann::json& entry, const std::set<std::string>& boneNames) {
  if (!entry.is_object()) throw BadSkeleton{};
  SkeletonData::Movement movement;
  movement.name = text(entry, "name", true);
  // At least one frame, because SkeletonNode::update takes the remainder of the frame by this
  // duration.
  movement.duration = std::max(1, clampNumber<int>(number(entry, "duration", 1)));
  auto loop = entry.find("loop");
  // Missing means looping. A value that is not a boolean reads as false and does not reject the
  // skeleton.
  movement.loop = loop == entry.end() || (loop->is_boolean() && loop->get<bool>());
  auto tracks = entry.find("bones");
  if (tracks == entry.end()) return movement;
  if (!tracks->is_object()) throw BadSkeleton{};
  for (const auto& [bone, keys] : tracks->items()) {
    if (!boneNames.contains(bone) || !keys.is_array()) throw BadSkeleton{};
    SkeletonData::Track track{bone, {}};
    for (const auto& key : keys) {
      if (!key.is_object()) throw BadSkeleton{};
      track.keys.push_back(SkeletonData::Key{clampNumber<int>(number(key, "frame", 0)), number(key, "x", 0),
                                             number(key, "y", 0), number(key, "rotation", 0), number(key, "scaleX", 1),
                                             number(key, "scaleY", 1), number(key, "opacity", 255),
                                             clampNumber<int>(number(key, "display", 0))});
    }
    // sample() walks neighbouring keys and needs them by frame. The stable sort keeps keys of the
    // same frame in file order, so two keys at frame 10 make a jump: the first ends the stretch
    // before it, the second starts the one after.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    movement.tracks.push_back(std::move(track));
  }
  return movement;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::fromJson(const nlohmann::json& document) {
  if (!document.is_object()) return std::nullopt;
  try {
    SkeletonData data;
    data.name = text(document, "name", true);
    data.scale = number(document, "scale", 1);
    data.fps = number(document, "fps", 60);
    data.width = number(document, "width", 0);
    data.height = number(document, "height", 0);
    if (data.scale <= 0 || data.fps <= 0) return std::nullopt;
    std::vector<Bone> bones;
    if (auto list = document.find("bones"); list != document.end()) {
      if (!list->is_array()) return std::nullopt;
      for (const auto& entry : *list) bones.push_back(readBone(entry));
    }
    data.bones = parentsFirst(std::move(bones));
    std::set<std::string> names;
    // Taken after parentsFirst, which has already refused duplicate names.
    for (const auto& bone : data.bones) names.insert(bone.name);
    if (auto list = document.find("movements"); list != document.end()) {
      if (!list->is_array()) return std::nullopt;
      for (const auto& entry : *list) data.movements.push_back(readMovement(entry, names));
    }
    return data;
  } catch (const BadSkeleton&) {
    return std::nullopt;
  }
}

// The first match wins when movements share a name. The pointer goes into `movements` and is good
// only while this object lives and that vector is unchanged.
const SkeletonData::Movement* SkeletonData::findMovement(const std::string& movement) const {
  auto found = std::find_if(movements.begin(), movements.end(), [&](const Movement& m) { return m.name == movement; });
  return found == movements.end() ? nullptr : &*found;
}

}  // namespace platform
