#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// List helpers of the utility hub. Positions are 0-based here.
namespace Common {

template <class Range, class Value>
bool isInTable(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Nothing for an absent list.
template <class Range, class Value>
bool arrayHasElement(const Range* range, const Value& value) {
    return range != nullptr && isInTable(*range, value);
}

// First position holding the value.
template <class T, class Value>
std::optional<std::size_t> AnIndexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

// Removes the first occurrence; true when one was removed.
template <class T, class Value>
bool removeElementFromTable(std::vector<T>& list, const Value& value) {
    const auto position = AnIndexOf(list, value);
    if (!position) {
        return false;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*position));
    return true;
}

} // namespace Common
