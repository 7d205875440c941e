/*
 * Reads, decodes, writes and lists files, mostly by handing the work to platform::FileUtils.
 * Failures are reported in two ways: the document loaders and writeFile throw ScriptError, while
 * the lookups and copies return an empty value or false. loadSceneFile chooses its decoder by
 * getFileType, and lazyInitJson keeps what loadJson returns.
 */
#include "engine/CommonFiles.h"

#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>

namespace Common {

// "Map.SubJson" gives "subjson", "a.tar.gz" gives "gz", and a name ending in a dot gives an empty
// type.
std::string getFileType(const std::string& name) {
    const auto dot = name.rfind('.');
    std::string type = dot == std::string::npos ? name : name.substr(dot + 1);
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF, which bytes above 127 become where char is signed.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}

std::optional<std::string> readFile(const std::string& name) {
    const auto& files = platform::FileUtils::instance();
    const auto path = files.fullPathForFilename(name);
    if (!path) {
        return std::nullopt;
    }
    XLog::debug("readFile:", *path);
    return files.getDataFromFile(*path);
}

std::optional<nlohmann::json> loadSceneFile(const std::string& name) {
    // The file is read before its type is looked at, so a missing file throws even when its type
    // has no decoder.
    const auto text = platform::FileUtils::instance().getDataFromFile(name);
    if (!text) {
        throw ScriptError("loadSceneFile: cannot read " + name);
    }
    XLog::debug("read file:", name, text->size());
    const std::string type = getFileType(name);
    if (type == "json" || type == "subjson") {
        return platform::parseJson(*text);
    }
    if (type == "mp") {
        std::string error;
        auto document = platform::parseMsgPack(*text, &error);
        if (!document) {
            throw ScriptError("loadSceneFile: bad MessagePack in " + name + ": " + error);
        }
        return document;
    }
    return std::nullopt;
}

nlohmann::json loadJson(const std::string& name) {
    const auto text = platform::FileUtils::instance().getDataFromFile(name);
    if (!text) {
        throw ScriptError("loadJson: cannot read " + name);
    }
    std::string error;
    auto document = platform::parseJson(*text, &error);
    if (!document) {
        throw ScriptError("loadJson: bad JSON in " + name + ": " + error);
    }
    // Dereferencing gives an lvalue, so without the move the whole document would be copied.
    return std::move(*document);
}

void lazyInitJson(LazyJson& module, const std::string& name) {
    if (module.isLoad) {
        return;
    }
    // Set before the load: if loadJson throws, the flag stays true and content stays empty, and
    // later calls return at once. Callers must check content, not only isLoad.
    module.isLoad = true;
    module.content = loadJson(name);
}

void writeFile(const std::string& path, const std::string& content) {
    if (!platform::FileUtils::writeFile(path, content)) {
        throw ScriptError("writeFile: cannot write " + path);
    }
}

bool isFileExists(const std::string& path) { return std::ifstream(path).good(); }
bool isFileExistsInPC(const std::string& path) { return isFileExists(path); }

bool renameFile(const std::string& source, const std::string& target, std::string* error) {
    if (platform::FileUtils::renameFile(source, target)) {
        return true;
    }
    // The reason is optional; callers that pass no string just get false.
    if (error) {
        *error = "cannot rename " + source + " to " + target;
    }
    return false;
}

// False means either that the source was not found or read, or that the target could not be
// written.
bool copyFileFromAssets(const std::string& source, const std::string& target) {
    const auto content = readFile(source);
    return content && platform::FileUtils::writeFile(target, *content);
}

std::optional<std::uint64_t> getFileSize(const std::string& name) {
    return platform::FileUtils::instance().getFileSize(name);
}

std::vector<std::string> listFiles(const std::optional<std::string>& root, const std::string&) {
    // No root gives an empty list, not an error.
    if (!root) {
        return {};
    }
    return platform::FileUtils::listFiles(*root);
}

bool deleteDirectory(const std::optional<std::string>& path) {
    if (path) {
        platform::FileUtils::instance().removeDirectory(*path);
    }
    return true;
}

std::vector<std::string> scandir(const std::string& folder, const std::string& text) {
    std::vector<std::string> names;
    struct CloseDir {
        void operator()(DIR* directory) const { closedir(directory); }
    };
    // The deleter closes the folder on every way out, an exception included. It is not run for a
    // null pointer, so a folder that cannot be opened just gives an empty list.
    std::unique_ptr<DIR, CloseDir> directory(opendir(folder.c_str()));
    if (!directory) {
        return names;
    }
    while (const dirent* entry = readdir(directory.get())) {
        const std::string name = entry->d_name;
        // An empty text is found in every name, so it lists the whole folder, in the order readdir
        // gives.
        if (name.find(text) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

std::optional<FrameRect> getTexture(const std::string& frameName, const nlohmann::json& sheet) {
    const auto frames = sheet.find("frames");
    if (frames == sheet.end() || !frames->is_object()) {
        return std::nullopt;
    }
    const auto frame = frames->find(frameName);
    if (frame == frames->end() || !frame->contains("frame")) {
        return std::nullopt;
    }
    const auto& rect = (*frame)["frame"];
    // A missing number counts as 0: {"x": 2, "w": 30} gives x 2, y 0, w 30, h 0. A "frame" that is
    // not an object makes value() throw.
    const auto number = [&](const char* key) { return rect.value(key, 0.0); };
    return FrameRect{number("x"), number("y"), number("w"), number("h")};
}

const std::vector<std::string>& getSupportTextureFormat() {
    static const std::vector<std::string> names = {"RGBA8888", "RGB888", "RGB565", "A8",     "I8",
                                                   "AI88",     "RGBA4444", "RGB5A1", "PVRTC4", "PVRTC2"};
    return names;
}

} // namespace Common
