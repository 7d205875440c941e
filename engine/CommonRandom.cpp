/*
 * Draws distinct whole numbers and random bytes from the shared game generator, so each call
 * advances that generator for its other users.
 */
#include "engine/CommonRandom.h"

#include <algorithm>
#include <stdexcept>

namespace Common {

std::vector<int> getDifferentRandomNumber(int start, int end, int count) {
    // Widened to long long so that the size of a large range cannot overflow. From 1 to 3, a count
    // of 3 passes and 4 throws; without this check the loop below would never end.
    if (count < 0 || static_cast<long long>(count) > static_cast<long long>(end) - start + 1) {
        throw std::invalid_argument("getDifferentRandomNumber: count exceeds the range");
    }
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int position = count - 1; position >= 0;) {
        const int drawn = platform::gameRandom().nextInt(start, end);
        const auto filled = numbers.begin() + position + 1;
        // Only the tail after position is filled. A repeated number leaves position alone and is
        // drawn again.
        if (std::find(filled, numbers.end(), drawn) == numbers.end()) {
            numbers[static_cast<std::size_t>(position)] = drawn;
            --position;
        }
    }
    return numbers;
}

std::vector<std::uint8_t> getRandomBits(int bits) {
    std::vector<std::uint8_t> bytes;
    // Leftover bits are dropped: 20 bits give 2 bytes, and fewer than 8 give none.
    for (int i = 0; i < bits / 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(platform::gameRandom().nextInt(0, 255)));
    }
    return bytes;
}

} // namespace Common
