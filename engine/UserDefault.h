#pragma once

#include "engine/FileAccesser.h"

#include <string>

// The player's save store, "GameConfig.json" in the writable directory; enciphered when the host
// asks for it.
class UserDefault {
public:
    static constexpr const char* FILE_NAME = "GameConfig.json";

    // Fixes the store's paths from the writable directory (ending with '/'); a fresh, unloaded store.
    static void load(const std::string& writablePath);
    // The store; fixed from the engine's writable directory on first use when load was not called.
    static FileAccesser& store();

    static nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
    static void setKeyValue(const std::string& key, const std::optional<nlohmann::json>& value);
    static void flush();

    // Changes that must reach the file together: while a group is open, flush only notes that a
    // write is due, and commit writes once. A group left without commit (an error on the way)
    // writes nothing; the next flush writes what is in memory.
    class FlushGroup {
    public:
        FlushGroup();
        ~FlushGroup();
        FlushGroup(const FlushGroup&) = delete;
        FlushGroup& operator=(const FlushGroup&) = delete;
        void commit();

    private:
        bool open_ = true;
    };
};
