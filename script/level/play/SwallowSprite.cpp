/*
 * Creates a hidden sprite on the given sheet, which showStage later fits to a stage's rectangle
 * and reveals.
 */
#include "script/level/play/SwallowSprite.h"

#include "engine/ui/CommonPlacement.h"

std::shared_ptr<SwallowSprite> SwallowSprite::create(platform::TexturePtr ornamentSheet, float cellWidth)
{
    return std::make_shared<SwallowSprite>(std::move(ornamentSheet), cellWidth);
}

SwallowSprite::SwallowSprite(platform::TexturePtr ornamentSheet, float cellWidth) : side_(cellWidth)
{
    if (ornamentSheet)
        setTexture(std::move(ornamentSheet));
    setVisible(false);
}

void SwallowSprite::showStage(const platform::Rect& rect)
{
    setTextureRect(rect);
    // Setting a texture rectangle also changes the sprite's size, so the square has to be restored
    // after it.
    Common::setSpriteSize(*this, side_, side_);
    setVisible(true);
}
