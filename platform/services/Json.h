#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Readers and writers of the data documents. Integers stay integers, booleans stay booleans, and an
// absent key is simply not in the object. Bad input gives nullopt and, when `error` is given, the
// reason; never an exception.
std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);
std::optional<nlohmann::json> parseMsgPack(std::string_view bytes, std::string* error = nullptr);

// Compact JSON text (indent < 0) or indented text. Nullopt when a string holds invalid UTF-8.
std::optional<std::string> dumpJson(const nlohmann::json& value, int indent = -1);

} // namespace platform
