#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The desktop build's test answers "socialtest.json", which stand in for the social network and
// the store: read from the packaged data only (a downloaded package never replaces them) the first
// time a value is asked for, then kept for the run. A missing or unreadable file is an empty object.
class SocialTestConfig {
public:
    static constexpr const char* FILE_NAME = "socialtest.json";

    // The key's value, or the default when the key is absent.
    static nlohmann::json Get(const std::string& key, const nlohmann::json& fallback = nullptr);

    // For tests: read the file again at the next lookup.
    static void reset();
};
