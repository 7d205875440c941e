/*
 * Fits the hole to one board cell, by scale when a picture gives it a size and by content size
 * otherwise.
 */
#include "script/level/CropHole.h"

#include "platform/render/TextureCache.h"

namespace {

inline constexpr const char* HOLE_PICTURE = "white.png";

} // namespace

std::shared_ptr<CropHole> CropHole::create(float cellWidth, float cellHeight)
{
    return std::make_shared<CropHole>(cellWidth, cellHeight);
}

CropHole::CropHole(float cellWidth, float cellHeight) : width_(cellWidth), height_(cellHeight)
{
    if (platform::TexturePtr picture = platform::TextureCache::instance().addImage(HOLE_PICTURE))
        setTexture(std::move(picture));
    resetSize();
}

void CropHole::resetSize()
{
    // Without its picture the hole still covers one cell of the stencil.
    const platform::Size size = getContentSize();
    // A 50 by 50 picture in a 70 by 70 cell is scaled by 1.4; the test also keeps a zero side out
    // of the division.
    if (size.width > 0 && size.height > 0) {
        setScale(width_ / size.width, height_ / size.height);
    } else {
        setContentSize({width_, height_});
        setScale(1);
    }
}
