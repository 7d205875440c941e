#pragma once

#include "script/board/LevelData.h"

#include <string>

// Whole-level checks on a staged level: everything a cell names lies on the
// board, counts and codes are in range, and nothing can lock the board up.
class LevelValidator {
public:
    static constexpr int kMinColours = 3;
    // Several times any real level; each move left becomes a bonus star at the end.
    static constexpr int kMaxMoves = 200;

    static bool isKnownPiece(int id);  // 0 (no piece) included
    // Throws LevelError naming the file and the cell.
    static void check(const LevelData& level, const std::string& name, int columns, int rows);

    // The cell a link (column x 100 + 1-based row) copies its piece from.
    static int linkedIndex(int reference, int columns);
};
