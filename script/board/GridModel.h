/*
 * Keeps the board's dimensions in one shared object and the event names as compile-time text.
 * setSize fills the six numbers together, and the coordinate helpers in GridUtil read them through
 * instance(), so setSize has to run before a cell is turned into a position or back. The names
 * need no object, and a subset of them is gathered in registeredEvents for bulk handling.
 */
#pragma once

#include <array>
#include <string_view>

// Board size (set once when the level scene sizes the board; -1 until then) and
// the names of the board-cycle events, each text equal to its constant's name.
class GridModel {
public:
    // The object is created on the first call and lives until the program ends. The constructor
    // stays public, so a second GridModel can be made, but GridUtil does not see its values.
    static GridModel& instance();

    // GridUtil divides by this to split an index into row and column. While it is still -1, the
    // remainder for index 5 is 0 and getCol returns -1, so nothing derived from it is usable yet.
    int Column = -1;
    int Row = -1;
    // Cell sizes are whole numbers, rounded down, so all cells are equally large and the fraction
    // is dropped: 730 over 9 columns gives 81, and Width becomes 729.
    int GridWidth = -1;
    int GridHeight = -1;
    int Width = -1;
    // Product of the cell height and all rows, while the cell height comes from rows - 1. An area
    // 800 high with 9 rows gives cells of 100 and a Height of 900.
    int Height = -1;

    // Sizes the board from the tuning's columns and rows and the board area chosen by the level scene.
    void setSize(int columns, int rows, double boardWidth, double boardHeight);

    // These views point at string literals, which live as long as the program, so a stored copy of
    // a view stays valid. This name and the next two are not in registeredEvents.
    static constexpr std::string_view EVENT_C2V_LOADLEVEL = "EVENT_C2V_LOADLEVEL";
    static constexpr std::string_view EVENT_C2V_RESETBOARD = "EVENT_C2V_RESETBOARD";
    static constexpr std::string_view EVENT_C2V_RESETCHESS = "EVENT_C2V_RESETCHESS";
    static constexpr std::string_view EVENT_C2V_SWAPBEGAN = "EVENT_C2V_SWAPBEGAN";
    static constexpr std::string_view EVENT_C2V_SWAPROLLBACK = "EVENT_C2V_SWAPROLLBACK";
    static constexpr std::string_view EVENT_C2V_MATCHBEGAN = "EVENT_C2V_MATCHBEGAN";
    static constexpr std::string_view EVENT_C2V_CANCELSWAP = "EVENT_C2V_CANCELSWAP";
    // Neither this name nor the next is in registeredEvents, so code that loops over that list
    // passes them by.
    static constexpr std::string_view EVENT_C2V_DROPBEGAN = "EVENT_C2V_DROPBEGAN";
    static constexpr std::string_view EVENT_C2V_REDUCEBOOM = "EVENT_C2V_REDUCEBOOM";
    static constexpr std::string_view EVENT_C2V_CHANGEMOVETIMES = "EVENT_C2V_CHANGEMOVETIMES";
    static constexpr std::string_view EVENT_C2V_INFECT_COMPLETE = "EVENT_C2V_INFECT_COMPLETE";
    static constexpr std::string_view EVENT_C2V_SWALLOW_COMPLETE = "EVENT_C2V_SWALLOW_COMPLETE";
    static constexpr std::string_view EVENT_V2C_SWAPCHECK = "EVENT_V2C_SWAPCHECK";
    static constexpr std::string_view EVENT_V2C_SWAPCOMPLETE = "EVENT_V2C_SWAPCOMPLETE";
    static constexpr std::string_view EVENT_V2C_SWAPROLLBACKCOMPLETE = "EVENT_V2C_SWAPROLLBACKCOMPLETE";
    static constexpr std::string_view EVENT_V2C_MATCHCOMPLETE = "EVENT_V2C_MATCHCOMPLETE";
    // Not part of registeredEvents, unlike the four names before it.
    static constexpr std::string_view EVENT_V2C_DROPCHESSFROMTOP = "EVENT_V2C_DROPCHESSFROMTOP";
    static constexpr std::string_view EVENT_V2V_MOVECHESS = "EVENT_V2V_MOVECHESS";
    static constexpr std::string_view EVENT_V2V_CHECKSIDE = "EVENT_V2V_CHECKSIDE";
    static constexpr std::string_view EVENT_V2V_LOADLEVELMATCH = "EVENT_V2V_LOADLEVELMATCH";
    static constexpr std::string_view EVENT_V2V_DROPCOMPLETE = "EVENT_V2V_DROPCOMPLETE";
    static constexpr std::string_view EVENT_V2V_SAMETYPEBOMB = "EVENT_V2V_SAMETYPEBOMB";
    static constexpr std::string_view EVENT_V2V_REMOVEONECHESS = "EVENT_V2V_REMOVEONECHESS";
    static constexpr std::string_view EVENT_V2V_REMOVECOMPLETE = "EVENT_V2V_REMOVECOMPLETE";
    static constexpr std::string_view EVENT_V2V_STARTPLAY = "EVENT_V2V_STARTPLAY";
    static constexpr std::string_view EVENT_V2V_AUTOHINT = "EVENT_V2V_AUTOHINT";
    static constexpr std::string_view EVENT_V2V_BEGANSHUFFLE = "EVENT_V2V_BEGANSHUFFLE";
    static constexpr std::string_view EVENT_V2V_SHUFFLE = "EVENT_V2V_SHUFFLE";
    static constexpr std::string_view EVENT_V2V_COMPLETESHUFFLE = "EVENT_V2V_COMPLETESHUFFLE";
    static constexpr std::string_view EVENT_V2V_SHUFFLEMOVEBACK = "EVENT_V2V_SHUFFLEMOVEBACK";
    static constexpr std::string_view EVENT_V2V_EMMITBOUNCESTAR = "EVENT_V2V_EMMITBOUNCESTAR";
    static constexpr std::string_view EVENT_V2V_REMOVECHESSES = "EVENT_V2V_REMOVECHESSES";
    static constexpr std::string_view EVENT_V2V_REMOVEBUBBLE = "EVENT_V2V_REMOVEBUBBLE";
    static constexpr std::string_view EVENT_M2V_MATCH4HVx4HV = "EVENT_M2V_MATCH4HVx4HV";
    static constexpr std::string_view EVENT_M2V_MATCH4HVxL = "EVENT_M2V_MATCH4HVxL";
    static constexpr std::string_view EVENT_M2V_MATCHLxL = "EVENT_M2V_MATCHLxL";
    static constexpr std::string_view EVENT_M2V_MATCH5x4HVL = "EVENT_M2V_MATCH5x4HVL";
    static constexpr std::string_view EVENT_M2V_MATCH5x5 = "EVENT_M2V_MATCH5x5";
    static constexpr std::string_view EVENT_M2V_MATCH5xBUBBLE = "EVENT_M2V_MATCH5xBUBBLE";
    static constexpr std::string_view EVENT_V2V_SHOWCOMPLETE = "EVENT_V2V_SHOWCOMPLETE";
    static constexpr std::string_view EVENT_V2V_GAMEOVER = "EVENT_V2V_GAMEOVER";
    static constexpr std::string_view EVENT_V2V_BOOMEXPLOSION = "EVENT_V2V_BOOMEXPLOSION";
    static constexpr std::string_view EVENT_RANDOM_CHANGE = "EVENT_RANDOM_CHANGE";
    static constexpr std::string_view EVENT_SWAP_CHESS_FORGINGER = "EVENT_SWAP_CHESS_FORGINGER";
    // A new name whose pending posts must be cancelled at level start has to be added to
    // registeredEvents too, and the array's size of 36 raised with it. One entry too many does not
    // compile, while a size set too high leaves empty names at the end.
    static constexpr std::string_view EVENT_MOUSE_MOVE_COMPLETE = "EVENT_MOUSE_MOVE_COMPLETE";

    // The names the level scene and the controller register; a level start cancels their pending posts.
    static constexpr std::array<std::string_view, 36> registeredEvents = {
        EVENT_C2V_SWAPBEGAN,
        EVENT_C2V_SWAPROLLBACK,
        EVENT_C2V_MATCHBEGAN,
        EVENT_C2V_CANCELSWAP,
        EVENT_C2V_CHANGEMOVETIMES,
        EVENT_C2V_INFECT_COMPLETE,
        EVENT_C2V_SWALLOW_COMPLETE,
        EVENT_V2C_SWAPCHECK,
        EVENT_V2C_SWAPCOMPLETE,
        EVENT_V2C_SWAPROLLBACKCOMPLETE,
        EVENT_V2C_MATCHCOMPLETE,
        EVENT_V2V_MOVECHESS,
        EVENT_V2V_LOADLEVELMATCH,
        EVENT_V2V_DROPCOMPLETE,
        EVENT_V2V_REMOVEONECHESS,
        EVENT_V2V_REMOVECOMPLETE,
        EVENT_V2V_STARTPLAY,
        EVENT_V2V_AUTOHINT,
        EVENT_V2V_BEGANSHUFFLE,
        EVENT_V2V_SHUFFLE,
        EVENT_V2V_COMPLETESHUFFLE,
        EVENT_V2V_SHUFFLEMOVEBACK,
        EVENT_V2V_EMMITBOUNCESTAR,
        EVENT_V2V_REMOVECHESSES,
        EVENT_M2V_MATCH4HVx4HV,
        EVENT_M2V_MATCH4HVxL,
        EVENT_M2V_MATCHLxL,
        EVENT_M2V_MATCH5x4HVL,
        EVENT_M2V_MATCH5x5,
        EVENT_M2V_MATCH5xBUBBLE,
        EVENT_V2V_SHOWCOMPLETE,
        EVENT_V2V_GAMEOVER,
        EVENT_V2V_BOOMEXPLOSION,
        EVENT_RANDOM_CHANGE,
        EVENT_SWAP_CHESS_FORGINGER,
        EVENT_MOUSE_MOVE_COMPLETE,
    };
};
