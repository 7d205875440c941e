#pragma once

#include "script/board/Board.h"

#include <optional>
#include <set>
#include <vector>

// The mouse's way to its target: cells are expanded nearest-to-the-start first
// (Manhattan distance, lowest index on ties), parent links kept in the board's
// cells and set back to -1 after every search.
class FindPath {
public:
    using Cells = std::vector<int>;

    explicit FindPath(Board& board) : board_(board) {}

    // The start's neighbour that is the first step toward the target; none when
    // there is no target or no way.
    std::optional<int> getSwapChessIndex(int start, std::optional<int> target);

    Cells getAbleRoundIndex(int cell) const;
    int getNearestIndexFromList(int start, const std::set<int>& open) const;
    bool beginFind();
    std::optional<int> getStartNextIndex() const;
    void resetAllChessParentIndex();

    void resetParam();

private:
    int distance(int a, int b) const;
    bool canEnter(int from, int to) const;

    Board& board_;
    int startIndex_ = 0;
    std::optional<int> targetIndex_;
    std::set<int> openList_;
    std::set<int> closeList_;
};
