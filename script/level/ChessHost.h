#pragma once

#include "platform/core/Node.h"

#include <string>

class Chess;

// What a piece view asks of the level scene while it shows and removes a piece.
class ChessHost {
public:
    virtual ~ChessHost() = default;

    // The node that draws the named animation: its batch, or the board's clipping node.
    virtual platform::Node& spriteParentFor(const std::string& animation) = 0;
    // Where removal bursts play.
    virtual platform::Node& removalBatch() = 0;
    // One unit of a special's target (line, area, gingerbread), flying the icon given.
    virtual void doTask(int targetId, Chess& view, platform::NodePtr icon) = 0;
    virtual void addColorLine(int cell, int direction) = 0;
    // A removed piece that is a target of the level counts one unit and flies to its slot.
    virtual void collectRemovedPiece(int cell, Chess& view) = 0;
    // A named particle burst at a point of the board.
    virtual void showParticle(const std::string& name, platform::Vec2 at) = 0;
};
