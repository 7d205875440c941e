/*
 * Creates a nine-slice sprite from a named frame, scales it from its authoring scale to the
 * layout's MinScale and marks it in LayoutMarks.
 */
#include "engine/ui/Scale9Frame.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "platform/render/Scale9Sprite.h"

platform::NodePtr createScale9Sprite(const std::string& frameName)
{
    platform::NodePtr sprite = platform::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!sprite)
        return nullptr;
    sprite->setScale(static_cast<float>(UiLayoutParser::MinScale / FRAME_AUTHORING_SCALE));
    LayoutMarks::of(*sprite).isScale9Sprite = true;
    return sprite;
}
