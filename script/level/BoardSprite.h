#pragma once

#include "engine/NodeExtend.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

// A pooled picture of the board's background: a tile (outline piece or cell back) or a wall.
// It goes back to its pool each time it leaves the board.
class BoardSprite : public NodeExtend<platform::Sprite> {
public:
    static std::shared_ptr<BoardSprite> create();
    BoardSprite() = default;

    void setReturnToPool(std::function<void(const std::shared_ptr<BoardSprite>&)> returnToPool);
    // Shows the frame fitted to the size; a frame the sheets lack leaves the picture empty.
    void show(const std::string& frame, float width, float height);
    // Shows the frame scaled evenly to the width (0: keep) or the height.
    void showEvenly(const std::string& frame, float width, float height);
    const std::string& frameName() const { return frame_; }
    // Takes the picture off the board; it returns to its pool once per stay.
    void takeOff();

protected:
    void onNodeExit() override { returnToPool(); }

private:
    void returnToPool();

    std::string frame_;
    std::function<void(const std::shared_ptr<BoardSprite>&)> returnToPool_;
};
