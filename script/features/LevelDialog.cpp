/*
 * Switches one layout node between open and closed and keeps the modal mask on the screen in
 * between. The counter flips as soon as open() or close() is accepted, before the animation, so
 * isShow() tells the requested state and not what is still moving.
 */
#include "script/features/LevelDialog.h"

#include "engine/ui/ActionOperator.h"
#include "platform/core/CallFunc.h"
#include "platform/core/Layer.h"
#include "script/shell/ModalLayer.h"

LevelDialog::LevelDialog(platform::NodePtr node, platform::NodePtr screen)
    : node_(std::move(node)), screen_(std::move(screen))
{
}

bool LevelDialog::open(double delay, std::function<void()> onShown)
{
    if (referenceCounter_ > 0)
        return false;
    referenceCounter_ = 1;
    // When the screen is already gone the mask is skipped, but the dialog still counts as open and
    // plays its sequence.
    if (platform::NodePtr screen = screen_.lock())
        mask()->addToParentNode(screen);
    platform::FiniteTimeActionPtr end = onShown ? platform::CallFunc::create(std::move(onShown)) : nullptr;
    ActionOperator::instance().playActionByName(*node_, SHOW_SEQUENCE, delay, end);
    return true;
}

bool LevelDialog::close(std::function<void()> onHidden)
{
    if (referenceCounter_ == 0)
        return false;
    referenceCounter_ = 0;
    isMoving_ = true;
    mask()->removeFromParent();
    ActionOperator::instance().playActionByName(*node_, HIDE_SEQUENCE, 0,
                                                platform::CallFunc::create([this, onHidden = std::move(onHidden)] {
                                                    // Cleared first, so that onHidden already sees the
                                                    // dialog at rest.
                                                    isMoving_ = false;
                                                    if (onHidden)
                                                        onHidden();
                                                }));
    return true;
}

std::shared_ptr<ModalLayer> LevelDialog::mask()
{
    if (std::shared_ptr<ModalLayer> shared = ModalLayer::shared())
        return shared;
    return ModalLayer::prepareShared(platform::Layer::create());
}
