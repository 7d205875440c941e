/*
 * Gives a test its own folder on disk, with helpers to write, read and list files by bare name.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        // mkdtemp fills in the X characters in place, so it needs a writable buffer and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "vemko-engine-XXXXXX").string();
        path = mkdtemp(pattern.data());
        // The other methods append names straight to path and depend on this slash.
        path += '/';
    }
    ~TempDir() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path + name, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, just like an empty one; use exists to tell them
    // apart.
    std::string read(const std::string& name) const {
        std::ifstream file(path + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path + name); }
    // Names in the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;
};
