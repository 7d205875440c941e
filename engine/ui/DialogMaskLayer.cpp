/*
 * Takes touches from entering the scene until leaving it, working out the priority afresh on each
 * entry, while the modal flag is read at each touch and so can change in between.
 */
#include "engine/ui/DialogMaskLayer.h"

#include <climits>

#include "engine/ui/CommonPlacement.h"

DialogMaskLayerPtr DialogMaskLayer::create(const platform::NodePtr& owner)
{
    auto mask = std::make_shared<DialogMaskLayer>(platform::Color4B(0, 0, 0, 128),
                                                  static_cast<float>(Common::getWinWidth()),
                                                  static_cast<float>(Common::getWinHeight()));
    mask->owner_ = owner;
    mask->setNodeEventEnabled(true);
    return mask;
}

void DialogMaskLayer::onNodeEnter()
{
    const std::int64_t key = Common::getInherientZorder(*this);
    // A key of 500 gives -500; one above INT_MAX is held at INT_MIN so the result fits an int.
    priority_ = key > INT_MAX ? INT_MIN : static_cast<int>(-key);
    setTouchEnable(true, {}, *priority_, true);
}

void DialogMaskLayer::onNodeExit()
{
    setTouchEnable(false);
    priority_.reset();
}

bool DialogMaskLayer::onTouchBegan(float, float) { return isModal_; }
