#pragma once

#include "script/level/BoardSprite.h"

#include "engine/ObjectPool.h"
#include "platform/core/Node.h"
#include "platform/render/ClippingNode.h"

#include <map>
#include <memory>

class Board;
struct LevelSession;

// The board's ground on the board layer: the clipping node the pieces and obstacles live in,
// the batch of the cell backs and the outline, the ornament batch of the walls, the tiles and
// walls of the loaded level from their pools, and where the board sits on the screen.
class BoardBackdrop {
public:
    // Lower edge of "HeadPanel" and upper edge of "gameBoosterParent", in the board layer's parent space.
    struct Bounds {
        double headPanelBottom;
        double boosterTop;
    };

    // Sizes the board's cells to fit the screen between the bounds, and makes the nodes on the layer.
    BoardBackdrop(platform::Node& boardLayer, Bounds bounds, int columns, int rows, double interval);

    // The tiles and walls of the loaded board, each from its pool.
    void lay(const Board& board);
    // Every tile and wall back to its pool.
    void empty();
    // The board layer centred on the used cells of the level, on whole pixels.
    void placeBoard(const LevelSession& session);

    platform::ClippingNodePtr crop;
    platform::NodePtr tileBatch;
    platform::NodePtr ornamentBatch;
    std::map<int, std::shared_ptr<BoardSprite>> ChessBoardBox;  // by place in the laying order
    std::map<int, std::shared_ptr<BoardSprite>> horizonBarrierBox;
    std::map<int, std::shared_ptr<BoardSprite>> verticleBarrierBox;
    using BoardSpritePool = std::shared_ptr<ObjectPool<BoardSprite>>;
    BoardSpritePool chessBoardPool;
    BoardSpritePool barrierPool;

private:
    static BoardSpritePool makePool(BoardSpritePool& slot, int count);

    platform::Node& boardLayer_;
    Bounds bounds_;
};
