/*
 * Builds an in-memory index of sprite sheets and animation sets by scanning the asset folder, then
 * answers name lookups from it. The constructor does all the indexing: it lists files by extension
 * and passes them to indexSheet or indexAnimationSet, which add to the shared vectors or note why
 * a file was unreadable. After that the index does not change; find and json go back to the disk
 * on each call.
 */
#include "AssetIndex.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

std::optional<nlohmann::json> parseJsonFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    if (!in) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A plist dict holds keys and values as alternating siblings, so the value is the node right after
// its key. An absent key gives an empty node, on which pugixml lookups and text() also come back
// empty, so calls can be chained unchecked.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (key == k.text().get()) return k.next_sibling();
    }
    return {};
}

FrameRect rectOf(const nlohmann::json& r) {
    return FrameRect{r.value("x", 0), r.value("y", 0), r.value("w", 0), r.value("h", 0)};
}

}  // namespace

// Accepts a list of objects with "filename" and "frame", or an object whose member names are the
// frame names. With a repeated name in the list form the last entry wins. at() throws if "frames"
// or a "frame" is absent.
std::map<std::string, FrameRect> readFrameTable(const nlohmann::json& table) {
    std::map<std::string, FrameRect> out;
    const nlohmann::json& frames = table.at("frames");
    if (frames.is_array()) {
        for (const auto& f : frames) out[f.at("filename").get<std::string>()] = rectOf(f.at("frame"));
    } else {
        for (const auto& [name, f] : frames.items()) out[name] = rectOf(f.at("frame"));
    }
    return out;
}

const std::vector<std::string>& AssetIndex::searchFolders() {
    static const std::vector<std::string> folders = {"hd", "scene", "leveldata", "particles"};
    return folders;
}

// Plists directly in a folder named "particles" are not indexed as sheets. The .a2 sets come
// before the .json ones, each group in path order.
AssetIndex::AssetIndex(std::filesystem::path root) : root_(std::move(root)) {
    for (const auto& p : filesWithExtension(".plist")) {
        if (p.parent_path().filename() != "particles") indexSheet(p);
    }
    for (const auto& ext : {".a2", ".json"}) {
        for (const auto& p : filesWithExtension(ext)) indexAnimationSet(p);
    }
}

// The order of searchFolders decides: a name present in both "hd" and "scene" resolves to the one
// in "hd". Subfolders are not searched.
std::optional<std::filesystem::path> AssetIndex::find(const std::string& name) const {
    for (const std::string& folder : searchFolders()) {
        std::filesystem::path p = root_ / folder / name;
        if (std::filesystem::is_regular_file(p)) return p;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> AssetIndex::filesWithExtension(const std::string& ext) const {
    std::vector<std::filesystem::path> out;
    // The directory iterator would throw on a root that is not there; this gives an empty list
    // instead.
    if (!std::filesystem::is_directory(root_)) return out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    }
    // Directory iteration has no defined order, so sorting keeps the index and its reports
    // repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<nlohmann::json> AssetIndex::json(const std::string& name) const {
    auto p = find(name);
    return p ? parseJsonFile(*p) : std::nullopt;
}

bool AssetIndex::hasFrame(const std::string& name) const {
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const SheetInfo& s) { return s.frames.count(name) > 0; });
}

bool AssetIndex::hasAnimation(const std::string& name) const {
    return std::any_of(sets_.begin(), sets_.end(), [&](const AnimationSetInfo& s) {
        return std::any_of(s.animations.begin(), s.animations.end(), [&](const AnimationInfo& a) { return a.name == name; });
    });
}

void AssetIndex::indexSheet(const std::filesystem::path& plist) {
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str())) {
        unreadable_.push_back(plist.string() + ": not well-formed XML");
        return;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    SheetInfo sheet{plist, valueOf(valueOf(root, "metadata"), "textureFileName").text().get(), {}};
    pugi::xml_node frames = valueOf(root, "frames");
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        FrameRect r;
        std::string text = valueOf(k.next_sibling("dict"), "frame").text().get();
        // "{{2,3},{40,50}}" fills x=2, y=3, w=40, h=50 and returns 4. On fewer matches the problem
        // is noted, yet the frame is still stored, so hasFrame knows its name.
        if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) != 4) {
            unreadable_.push_back(plist.string() + ": bad frame rectangle of " + k.text().get());
        }
        sheet.frames[k.text().get()] = r;
    }
    sheets_.push_back(std::move(sheet));
}

void AssetIndex::indexAnimationSet(const std::filesystem::path& file) {
    auto j = parseJsonFile(file);
    if (!j) {
        unreadable_.push_back(file.string() + ": not valid JSON");
        return;
    }
    if (!j->is_object() || !j->contains("animations")) return;  // a frame table or other data, not a set
    AnimationSetInfo set{file, j->value("file", std::string()), j->value("iscat", false), {}};
    for (const auto& a : (*j)["animations"]) {
        set.animations.push_back(AnimationInfo{a.value("name", std::string()), a.value("framecount", 0), a.value("fps", 0.0)});
    }
    sets_.push_back(std::move(set));
}
