/*
 * Makes the cloud tiles and the column of places they cover from one shared template. cloudAdapter
 * must run first: it scales the layout's cloud to the screen and keeps it, and both readColumn and
 * create throw without it. Each tile holds its own clones of the template's sprites together with
 * their resting state, which onNodeEnter restores before starting their actions.
 */
#include "script/meta/MapCloud.h"

#include "engine/ScriptError.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NodeUtil.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/FadeOut.h"
#include "script/meta/MapHolders.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <cmath>

namespace {

platform::NodePtr& adaptedTemplate()
{
    // Allocated once and never deleted, so the node is not destroyed during program exit. It holds
    // null until cloudAdapter fills it.
    static auto* node = new platform::NodePtr;
    return *node;
}

const platform::Node& cloudTemplate()
{
    if (!adaptedTemplate())
        throw ScriptError("the cloud template is used before it was adapted");
    return *adaptedTemplate();
}

}  // namespace

void MapCloud::cloudAdapter(double widthFactor)
{
    // The first scaling stays, even if a later call brings another factor, until resetTemplate
    // drops it.
    if (adaptedTemplate())
        return;
    platform::NodePtr node = ObjectCreator::instance().getObjectByName("cloudNode");
    if (!node)
        throw ScriptError("map layout has no object \"cloudNode\"");
    const float s = static_cast<float>(widthFactor);
    const platform::Size size = node->getContentSize();
    node->setContentSize({size.width * s, size.height * s});
    node->setPosition(node->getPosition() * s);
    for (const platform::NodePtr& child : node->getChildren()) {
        child->setPosition(child->getPosition() * s);
        const platform::Size shown = Common::getSpriteSize(*child);
        Common::setSpriteSize(*child, shown.width * s, shown.height * s);
    }
    adaptedTemplate() = node;
}

std::vector<CloudHolder> MapCloud::readColumn(double mapHeight, double screenWidth)
{
    const platform::Size size = cloudTemplate().getContentSize();
    const double step = SPACING * size.height;
    // Rounds up so that the column reaches the map's top: a step of 300 on a height of 1000 gives
    // ceil(3.33) = 4 clouds at 300, 600, 900 and 1200. A template without height gives none
    // instead of a division by zero.
    const int count = step > 0 ? static_cast<int>(std::ceil(mapHeight / step)) : 0;
    std::vector<CloudHolder> holders(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        CloudHolder& holder = holders[static_cast<std::size_t>(i - 1)];
        holder.oriX = screenWidth / 2;
        holder.oriY = step * i;
        holder.w = size.width;
        holder.h = size.height;
    }
    return holders;
}

std::shared_ptr<MapCloud> MapCloud::create()
{
    const platform::Node& source = cloudTemplate();
    auto tile = std::make_shared<MapCloud>();
    tile->setNodeEventEnabled(true);
    tile->setAnchorPoint(source.getAnchorPoint());
    tile->setContentSize(source.getContentSize());
    tile->setLocalZOrder(source.getLocalZOrder());
    for (const platform::NodePtr& child : source.getChildren()) {
        // Children that are not sprites are left out of the tile.
        const auto* sprite = dynamic_cast<const platform::Sprite*>(child.get());
        if (!sprite)
            continue;
        Piece piece;
        piece.sprite = NodeUtil::cloneSprite(*sprite);
        piece.scaleX = piece.sprite->getScaleX();
        piece.scaleY = piece.sprite->getScaleY();
        piece.position = piece.sprite->getPosition();
        // The action is looked up by the template's child, not by the clone.
        piece.action = ActionOperator::instance().getActionNameByObj(*child);
        tile->addChild(piece.sprite, child->getLocalZOrder());
        tile->pieces_.push_back(std::move(piece));
    }
    return tile;
}

void MapCloud::onNodeEnter()
{
    for (Piece& piece : pieces_) {
        // Actions may have been stopped midway when the tile last left, so each piece starts again
        // from its saved scale and place. Opacity is not restored here: after fadeOut it takes a
        // setOpacity call.
        piece.sprite->setScale(piece.scaleX, piece.scaleY);
        piece.sprite->setPosition(piece.position);
        if (!piece.action)
            continue;
        ActionPlayCommand command;
        command.ActionSequenceName = *piece.action;
        command.delayPlayTime = ACTION_DELAY;
        ActionOperator::instance().directPlayAction(*piece.sprite, command);
    }
}

void MapCloud::onNodeExit()
{
    for (Piece& piece : pieces_)
        piece.sprite->stopAllActions();
}

void MapCloud::setOpacity(std::uint8_t opacity)
{
    // The tile itself stays opaque and only the pieces carry the value, which is also why fadeOut
    // runs on each piece.
    platform::Node::setOpacity(255);
    for (Piece& piece : pieces_)
        piece.sprite->setOpacity(opacity);
}

void MapCloud::fadeOut(double duration)
{
    Helper::playEffect(SOUND_CLOUD_REMOVE);
    for (Piece& piece : pieces_)
        piece.sprite->runAction(platform::FadeOut::create(duration));
}

// Lets cloudAdapter read the layout again. Tiles already made keep their own clones.
void MapCloud::resetTemplate() { adaptedTemplate().reset(); }
