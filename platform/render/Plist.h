#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace platform {

// Reads an XML property list into a JSON value: dict -> object, array -> array,
// string/data/date -> string, integer -> integer, real -> number, true/false -> bool.
// Data elements keep their Base64 text. Bad input gives nullopt.
class Plist {
 public:
  static std::optional<nlohmann::json> parse(std::string_view xml);
};

}  // namespace platform
