#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <memory>

// The stage picture of a swallow cell: a square of one cell width on the board ornament
// sheet, hidden until the swallow step shows a stage's frame rectangle.
class SwallowSprite : public PooledView<platform::Sprite> {
public:
    static std::shared_ptr<SwallowSprite> create(platform::TexturePtr ornamentSheet, float cellWidth);
    SwallowSprite(platform::TexturePtr ornamentSheet, float cellWidth);

    // Shows the rectangle, sized back to the square.
    void showStage(const platform::Rect& rect);

private:
    float side_;
};
