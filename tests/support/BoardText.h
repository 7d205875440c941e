#pragma once

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/LevelLoader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The one board notation of the tests: one token per cell separated by spaces, one string a row
// (row 0 first). Each token compiles to a level-file cell string, so a board written this way
// is read by the real level loader.
//   a..f  colours 1001..1006      .  gap (falls through)   #  gap that stops falls
//   S     spawner                 o  playable, no piece    B  colour bomb
//   M     mouse   J jewel   K collect jewel   X movable block   ?  random colour
// Marks after the piece: - row special  ! column special  + area special  g gingerbread
//   @ lock  * chocolate  % grass (%% two layers)  ~ ice (~~ two layers)  ^ chocolate maker
//   w swallow cell  r random-change cell  _ wall below  ] wall right
//   a digit: bomb countdown of that many moves
namespace BoardText {

std::string cellString(const std::string& token);
std::vector<std::string> levelRows(const std::vector<std::string>& rows);
std::string levelJson(const std::vector<std::string>& rows, int colours = 6, int moves = 20);
std::string targetJson(const std::string& slots = "");

// The rows loaded through the level loader into a board of any size (cells the rows omit stay gaps).
LevelLoader::Loaded loadInto(Board& board, const std::vector<std::string>& rows, const std::string& targets = "",
                             platform::Random* random = nullptr, int colours = 6);
// A board of the given size loaded through the level loader (cells the rows omit stay gaps).
struct Loaded {
    std::unique_ptr<Board> board;
    LevelLoader::Loaded level;
};
Loaded load(const std::vector<std::string>& rows, int columns, int rows0count, const std::string& targets = "",
            platform::Random* random = nullptr);
// Same, sized from the first row's token count and the number of rows.
std::unique_ptr<Board> board(const std::vector<std::string>& rows, const std::string& targets = "");

// Cell index of (row0, col) on a board with that many columns.
inline int at(int row0, int col, int columns) { return row0 * columns + col; }

} // namespace BoardText
