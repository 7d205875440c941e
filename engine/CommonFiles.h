#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// File operations of the utility hub. Names are looked up through the search paths, and a name
// taken from a data file resolves only inside the search roots or the writable directory.
namespace Common {

// A module's lazily loaded document.
struct LazyJson {
    bool isLoad = false;
    std::optional<nlohmann::json> content;
};

// Characters after the last dot, in lower case; a name without a dot is its own type.
std::string getFileType(const std::string& name);

// A layout document: JSON for "json"/"subjson" (nothing when it does not decode), MessagePack for
// "mp" (a bad file throws), nothing for any other type. A missing file throws.
std::optional<nlohmann::json> loadSceneFile(const std::string& name);

// The file decoded as JSON; a missing file or bad text throws ScriptError.
nlohmann::json loadJson(const std::string& name);
// Fills the module's content once; a failed first load is not tried again.
void lazyInitJson(LazyJson& module, const std::string& name);

// Whole contents of the file found through the search paths (the lookup is logged); else nothing.
std::optional<std::string> readFile(const std::string& name);
// Replaces the file at the path with the bytes; throws ScriptError when it cannot be written.
void writeFile(const std::string& path, const std::string& content);

bool isFileExists(const std::string& path);
bool isFileExistsInPC(const std::string& path);

// Replaces the target in one step (never deletes it first). False with the reason on failure.
bool renameFile(const std::string& source, const std::string& target, std::string* error = nullptr);
bool copyFileFromAssets(const std::string& source, const std::string& target);
std::optional<std::uint64_t> getFileSize(const std::string& name);

// File names (no folders) under the root, depth first; the extension is not applied.
std::vector<std::string> listFiles(const std::optional<std::string>& root, const std::string& extension = "");
// Deletes the folder when it lies inside the writable directory; always true.
bool deleteDirectory(const std::optional<std::string>& path);
// Names in the folder, "." and ".." included, that contain the text.
std::vector<std::string> scandir(const std::string& folder, const std::string& text);

struct FrameRect {
    double x = 0, y = 0, w = 0, h = 0;
};
// The named frame's rectangle in a decoded sheet description ("frames" -> name -> "frame").
std::optional<FrameRect> getTexture(const std::string& frameName, const nlohmann::json& sheet);

// The ten texture pixel format names, in the engine's order.
const std::vector<std::string>& getSupportTextureFormat();

} // namespace Common
