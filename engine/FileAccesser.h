#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

// A key-value store kept as one JSON object in a file, loaded on first access and written back whole
// by flush (through a temporary file of its own, "<tmppath>-XXXXXX", synced, then renamed over the
// file in one step, and the folder synced).
//
// A file whose text does not decode is never overwritten: it is moved aside to "<path>.damaged"
// (".damaged.2", ".damaged.3"... when earlier copies are there; none is ever replaced), the store
// starts empty, the fault is logged and damagedFile() names the kept copy.
class FileAccesser {
public:
    enum class Cipher { Always, WhenHostAsks };

    // A new store for the path, not loaded; its file is always enciphered.
    static std::shared_ptr<FileAccesser> create(const std::string& path);

    FileAccesser(std::string path, Cipher cipher);

    const std::string path;
    const std::string tmppath;

    bool loaded() const { return loaded_; }
    void lazyLoadFile();

    // The stored value, or the default when the key is absent (a stored false stays false).
    nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
    // Nothing or null removes the key. Nothing is written until flush.
    void setKeyValue(const std::string& key, const std::optional<nlohmann::json>& value);
    // Writes the store when it has been loaded; throws ScriptError when it cannot, and the file then
    // keeps its previous contents.
    void flush();

    const std::optional<std::string>& damagedFile() const { return damagedFile_; }

private:
    bool enciphered() const;
    std::optional<std::string> readText() const;
    void setAside(const std::string& reason);

    Cipher cipher_;
    bool loaded_ = false;
    nlohmann::json content_ = nlohmann::json::object();
    std::optional<std::string> damagedFile_;
};
