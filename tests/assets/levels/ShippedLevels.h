#pragma once

#include "script/board/Board.h"
#include "script/board/LevelLoader.h"

#include <functional>
#include <string>
#include <vector>

// The level pairs in assets/leveldata, loaded through the board's own loader with
// the shipped tuning's board size.
class ShippedLevels {
public:
    struct Tuning {
        int columns = 0;
        int rows = 0;
        int levelCount = 0;
        int scoreBubble = 0;
    };

    // One level loaded onto a board of its own.
    struct Level {
        int number = 0;
        LevelLoader::Loaded loaded;
        Board board;
    };

    static std::string folder();
    static const Tuning& tuning();
    // Throws LevelError when the pair does not load.
    static Level load(int number, std::uint64_t seed = 1);
    static std::vector<std::string> fileNames();
};

// What a level uses, by the name of the thing a player meets.
struct Mechanic {
    const char* group;  // things introduced together
    const char* name;
    std::function<bool(const ShippedLevels::Level&)> usedBy;
};

const std::vector<Mechanic>& mechanics();
