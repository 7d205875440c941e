/*
 * Shows a skeleton at layout size by scaling the node that holds it. The animation data comes
 * first, since it supplies the content size and authoring scale that both sizing methods divide
 * by.
 */
#include "engine/ui/XArmature.h"

#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"

XArmaturePtr XArmature::create()
{
    auto armature = std::make_shared<XArmature>();
    armature->skeleton_ = platform::SkeletonNode::create();
    armature->skeleton_->setAnchorPoint({0, 0});
    armature->addChild(armature->skeleton_);
    armature->setAnchorPoint({0.5f, 0.5f});
    LayoutMarks::of(*armature).type = "XArmature";
    return armature;
}

void XArmature::setAnimationData(const std::string& dataName)
{
    if (!skeleton_->setAnimationData(dataName))
        throw std::runtime_error("no skeleton data named " + dataName);
    dataName_ = dataName;
    contentScale_ = skeleton_->getAuthoringScale();
    setContentSize(skeleton_->getContentSize());
    // Undoes the authoring scale: data authored at 2 is shown at 0.5. After setDisplaySize the
    // chosen scale is kept when the data changes.
    if (!sized_)
        setScale(static_cast<float>(1 / contentScale_));
}

platform::Size XArmature::getDisplaySize() const
{
    return {getContentSize().width * getScaleX(), getContentSize().height * getScaleY()};
}

void XArmature::setDisplaySize(double width, double height, bool sameScale)
{
    const platform::Size content = getContentSize();
    const double fallback = UiLayoutParser::MinScale / contentScale_;
    // Content 200 wide shown at width 100 gives 0.5; an axis without extent uses the layout scale
    // instead of dividing by zero.
    const double scaleX = content.width != 0 ? width / content.width : fallback;
    // With sameScale the height argument is ignored and the width decides both axes.
    const double scaleY = sameScale ? scaleX : (content.height != 0 ? height / content.height : fallback);
    setScale(static_cast<float>(scaleX), static_cast<float>(scaleY));
    sized_ = true;
}

void XArmature::setDisplayScale(double factor)
{
    setScale(static_cast<float>(factor * UiLayoutParser::MinScale / contentScale_));
}
