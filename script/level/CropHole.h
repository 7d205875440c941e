#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/Sprite.h"

#include <memory>

// A hole in the board's clipping: a one-cell picture in the clipping node's stencil, so nothing
// the clipping node draws shows over a gap cell. Whoever stretches it, it goes back to its pool
// at one cell's size.
class CropHole : public PooledView<platform::Sprite> {
public:
    static std::shared_ptr<CropHole> create(float cellWidth, float cellHeight);
    CropHole(float cellWidth, float cellHeight);

    // One cell in size, whatever size it was given.
    void resetSize();

protected:
    void leaveBoard() override { resetSize(); }

private:
    float width_;
    float height_;
};
