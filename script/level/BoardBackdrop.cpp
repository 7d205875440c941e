/*
 * Fits the shared grid model to the window, builds the nodes and sprite pools of the board's
 * ground on the layer, then fills and empties them level by level. The model has to be sized
 * first, because the layer size, the pool stocks, lay() and placeBoard() read it. lay() takes
 * sprites from the pools and files them in the three boxes, and empty() uses those boxes to send
 * them back. Call empty() between two lay() calls: a second lay() overwrites box entries whose
 * sprites still hang on their batches.
 */
#include "script/level/BoardBackdrop.h"

#include "script/level/BoardBackground.h"
#include "script/level/BoardPlacement.h"
#include "script/level/LevelSession.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "platform/core/Director.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/shell/ChessLayer.h"

#include <algorithm>
#include <cmath>

namespace {

double layoutScale()
{
    // A layout scale of zero or below counts as 1, so the margins keep their plain size.
    return UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1.0;
}

} // namespace

BoardBackdrop::BoardBackdrop(platform::Node& boardLayer, Bounds bounds, int columns, int rows, double interval)
    : boardLayer_(boardLayer), bounds_(bounds)
{
    const platform::Size win = platform::Director::instance().getWinSize();
    // At scale 1 a 640 by 1136 window gives min(565, 624.8) = 565; a 768 by 1024 window is limited
    // by its height instead, to 563.2.
    const double width = std::min<double>(win.width - 75 * layoutScale(), win.height * 0.55);
    const double distance = bounds.headPanelBottom - bounds.boosterTop;
    GridModel& model = GridModel::instance();
    model.setSize(columns, rows, std::min(width, distance - 2 * interval * layoutScale()), width);
    boardLayer.setContentSize(platform::Size{static_cast<float>(model.Width), static_cast<float>(model.Height)});

    crop = platform::ClippingNode::create(platform::Node::create());
    crop->setInverted(true);
    crop->setContentSize(boardLayer.getContentSize());
    boardLayer.addChild(crop, CHESSLAYER_CROP);
    ornamentBatch = platform::Node::create();
    crop->addChild(ornamentBatch, CHESSLAYER_TOP);
    tileBatch = platform::Node::create();
    boardLayer.addChild(tileBatch, 1);

    makePool(chessBoardPool, (model.Column + 1) * (model.Row + 1));
    makePool(barrierPool, model.Column * 3);
}

BoardBackdrop::BoardSpritePool BoardBackdrop::makePool(BoardSpritePool& slot, int count)
{
    // The callbacks hold the slot by reference rather than a copy of the pool pointer, so sprites
    // do not keep their own pool alive. The slot must stay at its address for as long as a sprite
    // can call back.
    slot = std::make_shared<ObjectPool<BoardSprite>>([&slot] {
        std::shared_ptr<BoardSprite> sprite = BoardSprite::create();
        sprite->setReturnToPool([&slot](const std::shared_ptr<BoardSprite>& made) {
            if (slot)
                slot->put(made);
        });
        return sprite;
    });
    slot->increase(count);
    return slot;
}

void BoardBackdrop::lay(const Board& board)
{
    const GridModel& model = GridModel::instance();
    const auto width = static_cast<float>(model.GridWidth);
    const auto height = static_cast<float>(model.GridHeight);
    int place = 0;
    for (const BoardBackground::Tile& tile : BoardBackground::tiles(board, width, height)) {
        std::shared_ptr<BoardSprite> sprite = chessBoardPool->get();
        sprite->show(tile.frame, tile.width, tile.height);
        sprite->setPosition(tile.x, tile.y);
        tileBatch->addChild(sprite, tile.layer);
        ChessBoardBox[++place] = sprite;
    }
    for (const BoardBackground::Wall& wall : BoardBackground::walls(board, width, height)) {
        std::shared_ptr<BoardSprite> sprite = barrierPool->get();
        // The zero marks the side that follows from the picture's own proportions.
        if (wall.bottom)
            sprite->showEvenly("horizon.png", width, 0);
        else
            sprite->showEvenly("verticle.png", 0, height);
        sprite->setPosition(wall.x, wall.y);
        ornamentBatch->addChild(sprite, CHESSLAYER_TOP);
        (wall.bottom ? horizonBarrierBox : verticleBarrierBox)[wall.index] = sprite;
    }
}

void BoardBackdrop::empty()
{
    // The box is cleared before its sprites leave, and the local map keeps each sprite alive after
    // its parent lets go.
    for (auto* box : {&ChessBoardBox, &horizonBarrierBox, &verticleBarrierBox}) {
        std::map<int, std::shared_ptr<BoardSprite>> sprites;
        sprites.swap(*box);
        for (auto& [index, sprite] : sprites)
            sprite->takeOff();
    }
}

void BoardBackdrop::placeBoard(const LevelSession& session)
{
    const GridModel& model = GridModel::instance();
    const BoardPlacement::Position at = BoardPlacement::setChessboardToCenter(
        {platform::Director::instance().getWinSize().width, static_cast<double>(model.GridWidth),
         static_cast<double>(model.GridHeight), model.Column, session.ChessboardWidth, session.ChessboardHeight,
         session.ChessboardTop, session.ChessboardBottom, session.bottomHasDropHole, bounds_.headPanelBottom,
         bounds_.boosterTop});
    // Whole pixels: the board's pieces and tiles then meet on pixel edges at every window size.
    const double x = std::round(at.x);
    const double y = std::round(at.y);
    boardLayer_.setPosition(static_cast<float>(x), static_cast<float>(y));
    LayoutMarks::of(boardLayer_).posX = x;
    LayoutMarks::of(boardLayer_).posY = y;
}
