/*
 * Builds unattached copies of layout nodes, choosing the kind of copy from the type mark that
 * LayoutMarks holds for the source. recursiveClone copies one node through cloneByType, then
 * copyChildren calls recursiveClone again for the children of a button, so the two recurse into
 * each other. Named copies are gathered in a map that is merged on the way back up. Sources are
 * taken by const reference, and the caller holds the result through shared pointers.
 */
#include "engine/ui/NodeUtil.h"

#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XArmature.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Scale9Sprite.h"

namespace {

// Records the source's current scale, not the copy's, as the base scale in the copy's marks. A
// source without marks still gives its scale; just the z-order mark is then left as it was.
void copyBaseScale(const platform::Node& source, platform::Node& copy)
{
    LayoutMarks& marks = LayoutMarks::of(copy);
    marks.originalX = source.getScaleX();
    marks.originalY = source.getScaleY();
    if (const LayoutMarks* from = LayoutMarks::find(source))
        marks.zorder = from->zorder;
}

}  // namespace

platform::SpritePtr NodeUtil::cloneSprite(const platform::Sprite& source)
{
    platform::SpritePtr copy = platform::Sprite::createWithSpriteFrame(source.getSpriteFrame());
    // A source whose frame yields no sprite is copied as a blank sprite, so the result still
    // carries position, size and order.
    if (!copy)
        copy = platform::Sprite::create();
    copy->setPosition(source.getPosition());
    const platform::Size shown = Common::getSpriteSize(source);
    Common::setSpriteSize(*copy, shown.width, shown.height);
    copy->setRotation(source.getRotation());
    copy->setLocalZOrder(source.getLocalZOrder());
    copyBaseScale(source, *copy);
    return copy;
}

platform::NodePtr NodeUtil::cloneScale9Sprite(const platform::Node& source)
{
    const auto* nineSlice = dynamic_cast<const platform::Scale9Sprite*>(&source);
    if (!nineSlice)
        throw std::invalid_argument("cloneScale9Sprite needs a nine-slice sprite");
    auto copy = platform::Scale9Sprite::createWithSpriteFrame(nineSlice->getSpriteFrame(), nineSlice->getCapInsets());
    copy->setPosition(source.getPosition());
    copy->setContentSize(source.getContentSize());
    copy->setLocalZOrder(source.getLocalZOrder());
    copy->setColor(source.getColor());
    // The copy gets a scale of its own, worked out from the layout scale; copyBaseScale below then
    // records the source's scale in the marks.
    copy->setScale(static_cast<float>(UiLayoutParser::MinScale / FRAME_AUTHORING_SCALE));
    LayoutMarks::of(*copy).isScale9Sprite = true;
    copyBaseScale(source, *copy);
    return copy;
}

platform::NodePtr NodeUtil::cloneNode(const platform::Node& source)
{
    platform::NodePtr copy = platform::Node::create();
    copy->setAnchorPoint(source.getAnchorPoint());
    copy->setContentSize(source.getContentSize());
    copy->setPosition(source.getPosition());
    copy->setLocalZOrder(source.getLocalZOrder());
    return copy;
}

platform::NodePtr NodeUtil::cloneXAnimation(const platform::Node& source)
{
    const auto* animation = dynamic_cast<const platform::AnimationSprite*>(&source);
    if (!animation)
        throw std::invalid_argument("cloneXAnimation needs a frame-animation sprite");
    platform::AnimationSpritePtr copy = platform::AnimationSprite::create();
    copy->setAnimation(animation->getAnimationName(), false, false);
    const platform::Size shown = Common::getSpriteSize(source);
    Common::setSpriteSize(*copy, shown.width, shown.height);
    LayoutMarks::of(*copy).isAnimation = true;
    return copy;
}

platform::NodePtr NodeUtil::cloneXArmature(const platform::Node& source)
{
    const auto* armature = dynamic_cast<const XArmature*>(&source);
    if (!armature)
        throw std::invalid_argument("cloneXArmature needs a skeleton");
    XArmaturePtr copy = XArmature::create();
    copy->setAnimationData(armature->getAnimationDataName());
    const platform::Size shown = armature->getDisplaySize();
    copy->setDisplaySize(shown.width, shown.height, false);
    copy->setPosition(source.getPosition());
    copy->setAnchorPoint(source.getAnchorPoint());
    copy->setLocalZOrder(source.getLocalZOrder());
    return copy;
}

// The type mark picks the copier and a cast confirms the class. No marks, an unlisted type or a
// failed cast here gives null, which recursiveClone passes on as a node to leave out. A
// Scale9Sprite mark is not checked here, so on a node of another class cloneScale9Sprite throws.
platform::NodePtr NodeUtil::cloneByType(const platform::Node& node)
{
    const LayoutMarks* marks = LayoutMarks::find(node);
    const std::string type = marks ? marks->type : std::string();
    if (type == "Sprite") {
        if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&node))
            return cloneSprite(*sprite);
    }
    if (type == "Node")
        return cloneNode(node);
    if (type == "Scale9Sprite")
        return cloneScale9Sprite(node);
    if (type == "XAnimationSprite" && dynamic_cast<const platform::AnimationSprite*>(&node))
        return cloneXAnimation(node);
    if (type == "StrokeTTFFont") {
        if (const auto* label = dynamic_cast<const StrokeTTFFont*>(&node))
            return label->clone();
    }
    if (type == "XButton") {
        if (const auto* button = dynamic_cast<const Button*>(&node))
            return Button::clone(*button);
    }
    return nullptr;
}

std::pair<platform::NodePtr, std::map<std::string, platform::NodePtr>> NodeUtil::recursiveClone(
    const platform::Node& root)
{
    std::map<std::string, platform::NodePtr> names;
    platform::NodePtr copy = cloneByType(root);
    if (copy) {
        if (const LayoutMarks* marks = LayoutMarks::find(root); marks && marks->name)
            names[*marks->name] = copy;
        copyChildren(root, *copy, names);
    }
    return {copy, names};
}

void NodeUtil::copyChildren(const platform::Node& source, platform::Node& copy,
                            std::map<std::string, platform::NodePtr>& names)
{
    // A button lists its children apart from its own parts; other kinds are copied bare.
    const auto* button = dynamic_cast<const Button*>(&source);
    if (!button)
        return;
    for (const platform::NodePtr& child : button->getChildrenWithoutCompment()) {
        auto [childCopy, childNames] = recursiveClone(*child);
        // A child that cannot be copied is skipped together with whatever lies below it.
        if (!childCopy)
            continue;
        copy.addChild(childCopy, child->getLocalZOrder());
        // insert keeps an entry that is there already. If a button and its child are both named
        // "ok", the map leads to the button's copy, since recursiveClone entered that name before
        // copying the children.
        names.insert(childNames.begin(), childNames.end());
    }
}
