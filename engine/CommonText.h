#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and number helpers of the utility hub.
namespace Common {

// Fields between plain-text separators. An empty field at the very start and an empty last field
// are dropped; empty fields in between keep their place. The empty text gives no field.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// The value when present, else the fallback (a present false stays false).
template <class T>
T defaultValue(const std::optional<T>& value, const T& fallback) {
    return value ? *value : fallback;
}

// 0 for an absent value; the text read as a number, or nothing when it does not read as one.
std::optional<double> toNumber(const std::optional<std::string>& text);

// The number as whole-number text (the fraction dropped toward zero).
std::string intToString(double number);

// Digits grouped by three from the right with ",": 1234567 gives "1,234,567".
std::string makeLongNumString(long long value);
std::string makeLongNumString(std::string_view digits);

// "%02d:%02d" minutes and seconds; minutes are not wrapped at the hour.
std::string formatSecondToMinuteString(long long seconds);
// "%02d:%02d:%02d" hours, minutes within the hour, seconds within the minute.
std::string formatSecondToHourString(long long seconds);

// The value as compact JSON text.
std::string dumpTable(const nlohmann::json& value);

} // namespace Common
