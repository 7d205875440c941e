#pragma once

#include <optional>

class LevelPlay;

// One hit on a cell: the top layer goes (chocolate, else a lock, else the piece with one ice
// layer, else one grass layer; a movable block goes whole), is scored with the chain counter
// and popped up at once or summed into the batch's pop-up. Colour bombs start their clear here.
class CellRemoval {
public:
    explicit CellRemoval(LevelPlay& play) : play_(play) {}

    void removeGrid(int index, std::optional<int> removalType);

    void removeLock(int index);
    void removeIce(int index);
    void removeBubble(int index, std::optional<int> removalType);
    void removeCombine5(int index, std::optional<int> removalType);
    void removeMoveBarrier(int index);
    void removeGrass(int index);
    void removeChocolate(int index);

private:
    // The score of the hit's piece layers (ice, colour bomb or piece), taking them off.
    int removePiece(int index, std::optional<int> removalType);
    void colorClear();
    void rearmFallAfterSun();

    LevelPlay& play_;
};
