#pragma once

#include "platform/core/Random.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Random choices of the utility hub, drawn from the game generator.
namespace Common {

inline constexpr int RANDOM_CHOICE_DRAWS = 32;

// An entry other than the excluded value, by at most 32 draws; the last draw when all hit it;
// nothing for an empty list.
template <class T>
std::optional<T> randomChoice(const std::vector<T>& list, const std::optional<T>& excluded = std::nullopt) {
    if (list.empty()) {
        return std::nullopt;
    }
    const int last = static_cast<int>(list.size()) - 1;
    T drawn = list[static_cast<std::size_t>(platform::gameRandom().nextInt(0, last))];
    for (int draw = 1; draw < RANDOM_CHOICE_DRAWS && excluded && drawn == *excluded; ++draw) {
        drawn = list[static_cast<std::size_t>(platform::gameRandom().nextInt(0, last))];
    }
    return drawn;
}

// A key chosen uniformly and its value; the map must not be empty.
template <class Key, class Value>
std::pair<Key, Value> randomChoiceFromMap(const std::map<Key, Value>& map) {
    auto chosen = map.begin();
    std::advance(chosen, platform::gameRandom().nextInt(0, static_cast<int>(map.size()) - 1));
    return *chosen;
}

// Count different whole numbers in [start, end], filled from the last position to the first.
// Throws std::invalid_argument when count exceeds the range.
std::vector<int> getDifferentRandomNumber(int start, int end, int count);

// bits / 8 random bytes.
std::vector<std::uint8_t> getRandomBits(int bits);

} // namespace Common
