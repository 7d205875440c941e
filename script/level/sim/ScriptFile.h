#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// Reading a script or a file a script names: outside input, so only a regular file of bounded
// size, JSON nested to a bounded depth, and whole numbers checked against their range. Each
// reader gives none and says why.
namespace ScriptFile {

inline constexpr std::uintmax_t kMaxBytes = 4u << 20;
inline constexpr int kMaxDepth = 32;

// The file's bytes; none when it is not a regular file, is larger than kMaxBytes or cannot be read.
std::optional<std::string> read(const std::string& path, std::string& why);

// The document; none when the text is not JSON or nests deeper than kMaxDepth.
std::optional<nlohmann::json> parse(const std::string& text, std::string& why);

// The value when it is a whole number from low to high.
std::optional<long long> wholeNumber(const nlohmann::json& value, long long low, long long high);

} // namespace ScriptFile
