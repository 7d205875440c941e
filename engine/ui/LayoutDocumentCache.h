#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Parsed layout documents by file path, each kept with the bytes it was parsed from: a screen
// built again (every level start builds the level screen) reads its file, and when the bytes are
// those already parsed it shares that document instead of parsing them again. Documents are
// never changed once parsed, so a holder keeps its own even when the file changes after.
class LayoutDocumentCache {
public:
    using Parse = std::function<std::optional<nlohmann::json>(const std::string& bytes)>;

    static LayoutDocumentCache& instance();

    // The document for the bytes just read from the path; null when they do not parse.
    std::shared_ptr<const nlohmann::json> document(const std::string& path, std::string bytes, const Parse& parse);

private:
    // Far more than the game's screens; past it the cache starts again rather than grow.
    static constexpr std::size_t kMaxDocuments = 64;

    struct Parsed {
        std::string bytes;
        std::shared_ptr<const nlohmann::json> document;
    };
    std::map<std::string, Parsed> documents_;
};
