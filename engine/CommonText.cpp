/*
 * Converts between text and numbers, splits text into fields and formats counts and durations for
 * display. The functions keep no state; the numeric makeLongNumString goes through its text
 * overload.
 */
#include "engine/CommonText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Common {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator matches everywhere without advancing position, so the loop below would
    // never end. The whole text becomes one field instead.
    if (separator.empty()) {
        if (!text.empty()) {
            fields.emplace_back(text);
        }
        return fields;
    }
    std::size_t position = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, position)) {
        // Only a separator at offset 0 drops its field: ",a,,b," gives "a", "", "b", while ",,a"
        // gives "" and "a".
        const bool leadingEmpty = found == 0;
        if (!leadingEmpty) {
            fields.emplace_back(text.substr(position, found - position));
        }
        position = found + separator.size();
    }
    if (position < text.size()) {
        fields.emplace_back(text.substr(position));
    }
    return fields;
}

std::optional<double> toNumber(const std::optional<std::string>& text) {
    if (!text) {
        return 0.0;
    }
    const char* begin = text->c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') {
        ++begin;
    }
    // Blank text must stop here, or strtod would consume nothing and the final check would accept
    // it as 0.
    if (*begin == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    // Anything left after the number rejects the whole text: " 12 " reads as 12, "12px" as
    // nothing.
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

// The truncated number must fit a long long, so infinities and NaN are not allowed.
std::string intToString(double number) { return fmt::format("{}", static_cast<long long>(std::trunc(number))); }

std::string makeLongNumString(std::string_view digits) {
    std::string sign;
    // The sign is set aside so that it does not count as a digit; otherwise "-123456" would become
    // "-,123,456".
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.remove_prefix(1);
    }
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return sign + grouped;
}

std::string makeLongNumString(long long value) { return makeLongNumString(std::to_string(value)); }

std::string formatSecondToMinuteString(long long seconds) {
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

std::string formatSecondToHourString(long long seconds) {
    // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
    return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string dumpTable(const nlohmann::json& value) {
    // The replace handler substitutes invalid UTF-8 bytes, where the default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Common
