#pragma once

#include "script/board/RuleConstants.h"

#include <functional>
#include <string_view>
#include <vector>

class Board;

// What the board rules ask of the level scene: its turn flag, the swap and
// undo animations, removal, special looks, effects and target counting. The
// level scene implements it; the rules never reach its views directly.
class LevelViewerInterface {
public:
    using Cells = std::vector<int>;

    // Which fly icon a counted special target unit shows.
    enum class FlyIcon { Line, Area };

    virtual ~LevelViewerInterface() = default;

    // The scene's `canTouch`: false while a cascade group runs, true after an undo.
    virtual void setCanTouch(bool canTouch) = 0;

    // Swap presentation: the bump across a wall; the swap animation, which posts
    // EVENT_V2C_SWAPCOMPLETE when done; the undo animation, which posts
    // EVENT_V2C_SWAPROLLBACKCOMPLETE.
    virtual void moveSmallStep(int first, int second) = 0;
    virtual void swapBegan(int first, int second, Board& board) = 0;
    virtual void swapRollback(int first, int second, Board& board) = 0;

    // Turn flow: the turn resolver once the board settles without a match, the
    // hint or shuffle after an undo, withdrawing the hint, and the move counts of
    // the gingerbread and mouse generators.
    virtual void matchComplete(Board& board) = 0;
    virtual void postHint() = 0;
    virtual void cancelHint() = 0;
    virtual void addGingerbreadMoves() = 0;
    virtual void addMouseMoves() = 0;

    // Special placement: the colour-bomb coin count and its jewel icon (board
    // space), the combine particle, removing the new special's own piece, sliding
    // the group onto it, a new piece view (sets bubble, nodata and isEmpty) and
    // the special's look and flags; changeToNormal drops a special's flag and look.
    virtual void addMatch5Count() = 0;
    virtual bool isNeedFlyJewelInGameScene() = 0;
    virtual void jewelFly(double x, double y) = 0;
    virtual void showCombineChess(int cell) = 0;
    virtual void removeOneChess(int cell, Board& board, int removalType) = 0;
    virtual void combineMoveToOneChess(int target, const Cells& cells) = 0;
    virtual void createChessIntoView(int cell, int pieceId) = 0;
    virtual void changeToSpecial(int cell, SpecialKind kind, Board& board) = 0;
    virtual void changeToNormal(int cell, Board& board) = 0;

    // Special pairs: one target unit counted with its fly icon, a sound, the big
    // square effect on a cell, and the mark that makes a view skip its own square effect.
    virtual void doTask(int targetId, int cell, FlyIcon icon) = 0;
    virtual void playEffectSound(std::string_view file) = 0;
    virtual void playMatchLxLEffect(int cell) = 0;
    virtual void setMatchLxL(int cell, bool marked) = 0;
    // One colour-clear effect per cell; the continuation runs once, when the
    // effect on the last listed cell ends. An empty list plays nothing.
    virtual void playColorClearEffects(const Cells& cells, std::function<void()> continuation) = 0;
};
