#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct SheetInfo {
    std::filesystem::path plist;
    std::string texture;  // metadata textureFileName
    std::map<std::string, FrameRect> frames;
};

struct AnimationInfo {
    std::string name;
    int frameCount = 0;
    double fps = 0;
};

struct AnimationSetInfo {
    std::filesystem::path file;
    std::string sheetBase;  // "file" of the set
    bool isCat = false;
    std::vector<AnimationInfo> animations;
};

// What the packaged asset folder holds, read straight from the files (plists with pugixml, JSON with nlohmann).
class AssetIndex {
public:
    explicit AssetIndex(std::filesystem::path root);

    // A name resolved the way the game resolves it: the packaged search folders in order.
    std::optional<std::filesystem::path> find(const std::string& name) const;
    std::vector<std::filesystem::path> filesWithExtension(const std::string& ext) const;
    std::optional<nlohmann::json> json(const std::string& name) const;

    const std::vector<SheetInfo>& sheets() const { return sheets_; }
    const std::vector<AnimationSetInfo>& animationSets() const { return sets_; }
    bool hasFrame(const std::string& name) const;
    bool hasAnimation(const std::string& name) const;
    // Reasons a file could not be indexed (bad XML, bad JSON).
    const std::vector<std::string>& unreadable() const { return unreadable_; }

    static const std::vector<std::string>& searchFolders();

private:
    void indexSheet(const std::filesystem::path& plist);
    void indexAnimationSet(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::vector<SheetInfo> sheets_;
    std::vector<AnimationSetInfo> sets_;
    std::vector<std::string> unreadable_;
};

// Reads a frame table (list or hash form) into frame rectangles by name.
std::map<std::string, FrameRect> readFrameTable(const nlohmann::json& table);
