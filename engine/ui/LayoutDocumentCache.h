#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Parsed layout documents by file path, each kept with the bytes it was parsed from: a screen
// built again (every level start builds the level screen) reads its file, and when the bytes are
// those already parsed it gets a copy of that document instead of parsing them again.
class LayoutDocumentCache {
public:
    using Parse = std::function<std::optional<nlohmann::json>(const std::string& bytes)>;

    static LayoutDocumentCache& instance();

    // The document for the bytes just read from the path; nothing when they do not parse.
    std::optional<nlohmann::json> document(const std::string& path, std::string bytes, const Parse& parse);

private:
    // Far more than the game's screens; past it the cache starts again rather than grow.
    static constexpr std::size_t kMaxDocuments = 64;

    struct Parsed {
        std::string bytes;
        nlohmann::json document;
    };
    std::map<std::string, Parsed> documents_;
};
