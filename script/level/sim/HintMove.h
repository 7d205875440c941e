#pragma once

#include <optional>
#include <utility>

class Board;

// The swap the board's move hint proposes: a special and its partner, or the one swap that
// lines up the three hinted pieces.
class HintMove {
public:
    static std::optional<std::pair<int, int>> find(const Board& board);
};
