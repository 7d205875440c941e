#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nesting deeper than any real data file: documents come from downloads and the player's folder, and
// everything that walks them (copies, dumps, layout building) recurses once per level.
constexpr std::size_t kMaxDocumentDepth = 64;

// Readers and writers of the data documents. Integers stay integers, booleans stay booleans, and an
// absent key is simply not in the object. Bad input, and nesting beyond kMaxDocumentDepth, gives
// nullopt and, when `error` is given, the reason; never an exception.
std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);
std::optional<nlohmann::json> parseMsgPack(std::string_view bytes, std::string* error = nullptr);

// Compact JSON text (indent < 0) or indented text. Nullopt when a string holds invalid UTF-8.
std::optional<std::string> dumpJson(const nlohmann::json& value, int indent = -1);

// Compact text of a value for messages: never throws, invalid UTF-8 shows as U+FFFD, and text longer
// than maxChars is cut and ends in "...".
std::string describeJson(const nlohmann::json& value, std::size_t maxChars = 200);

} // namespace platform
