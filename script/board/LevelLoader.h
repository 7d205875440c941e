#pragma once

#include "script/board/Board.h"
#include "script/board/LevelData.h"
#include "script/board/LevelTarget.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform { class Random; }

// Puts a level's two files into the board: both are read and checked first, and
// only a good pair resets the board records and fills them. Views are the level
// scene's: after a load it places a piece view on every playable cell whose
// bubble is not 0, and the obstacle views by the cells' flags.
class LevelLoader {
public:
    // Reads a file by name through the search paths; none when absent.
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    struct Loaded {
        LevelData level;  // the level's fields; its staged cells are on the board now
        LevelTarget target;

        int chessboardWidth() const { return level.right - level.left + 1; }
        int chessboardHeight() const { return level.bottom - level.top + 1; }
    };

    LevelLoader(Reader reader, platform::Random& random);
    // Reads through the file search paths, so a downloaded package's level wins.
    static Reader searchPathReader();

    LevelTarget getTarget(int level) const;
    // Throws LevelError for a missing or bad file; the board is then untouched.
    Loaded loadLevel(int level, Board& board);
    int getTopIndexByCurIndex(int index) const;

private:
    std::string read(const std::string& name) const;
    void createChesses(Board& board);
    void getTopIndex(const Board& board);

    Reader reader_;
    platform::Random& random_;
    std::map<int, int> topIndexContainer_;
    int columns_ = 0;
};
