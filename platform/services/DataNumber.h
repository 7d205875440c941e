#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

// Numbers read from data files and answers, brought into the type that holds them. A cast of a float
// beyond the target's range is undefined, and a wrapped integer turns a big reward into a loss: every
// reader converts through these, once, where the number is read.

// The value clamped to [low, high] (by default the whole range of T); NaN gives `ifNaN`.
template <typename T>
T clampNumber(double value, T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max(),
              T ifNaN = T{})
{
    static_assert(std::is_arithmetic_v<T>);
    if (std::isnan(value)) {
        return ifNaN;
    }
    // Compared as doubles: the bounds may round up (2^63 for int64's top), so a value that passes
    // "below high" still fits.
    if (!(value > static_cast<double>(low))) {
        return low;
    }
    if (!(value < static_cast<double>(high))) {
        return high;
    }
    return static_cast<T>(value);
}

// A JSON number clamped into [low, high]; `fallback` when the value is not a number. Whole numbers
// are compared exactly, so 2^53 + 1 keeps its last digit.
template <typename T>
T numberOr(const nlohmann::json& value, T fallback, T low = std::numeric_limits<T>::lowest(),
           T high = std::numeric_limits<T>::max())
{
    if constexpr (std::is_integral_v<T>) {
        const auto clampWhole = [&](auto whole) {
            return std::cmp_less(whole, low) ? low : std::cmp_greater(whole, high) ? high : static_cast<T>(whole);
        };
        if (value.is_number_unsigned()) {
            return clampWhole(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return clampWhole(value.get<std::int64_t>());
        }
    }
    return value.is_number() ? clampNumber<T>(value.get<double>(), low, high) : fallback;
}

// A JSON number when it lies in [low, high] (and, for a whole type, has no fraction), else nothing:
// for values that are refused rather than mended.
template <typename T>
std::optional<T> numberIn(const nlohmann::json& value, T low, T high)
{
    if (!value.is_number()) {
        return std::nullopt;
    }
    if constexpr (std::is_integral_v<T>) {
        const auto inRange = [&](auto whole) {
            return std::cmp_less(whole, low) || std::cmp_greater(whole, high) ? std::nullopt
                                                                              : std::optional<T>(static_cast<T>(whole));
        };
        if (value.is_number_unsigned()) {
            return inRange(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return inRange(value.get<std::int64_t>());
        }
    }
    const double real = value.get<double>();
    if (!(real >= static_cast<double>(low) && real <= static_cast<double>(high))) {
        return std::nullopt;
    }
    if constexpr (std::is_integral_v<T>) {
        if (real != std::floor(real)) {
            return std::nullopt;
        }
    }
    return clampNumber<T>(real, low, high);
}

} // namespace platform
