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
};
