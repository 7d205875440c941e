#pragma once

#include <optional>
#include <vector>

class LevelPlay;

// Removal of board cells: a batch, one cell with the special it carries and the obstacles it
// damages around it, and the start of a removal wave that arms the fall.
class PieceRemoval {
public:
    using Cells = std::vector<int>;

    explicit PieceRemoval(LevelPlay& play) : play_(play) {}

    void matchBegan(const Cells& cells, std::optional<int> removalType, bool isUsingBooster);
    void removeChesses(const Cells& cells, std::optional<int> removalType, bool isUsingBooster);
    void removeOneChess(int index, std::optional<int> removalType, bool isUsingBooster);

private:
    // The path of the cell's special and the type it is swept with; empty when none fires.
    Cells specialPath(int index, std::optional<int> removalType, std::optional<int>& pathType);
    void damageNeighbours(int index, std::optional<int> removalType, bool isUsingBooster, Cells& path);
    void sweepPath(const Cells& path, std::optional<int> pathType);

    LevelPlay& play_;
};
