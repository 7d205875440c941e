/*
 * Builds a dialog from a background and a separate mask, and moves the pair in and out of a
 * parent. The two are siblings there, so show() and remove() handle them together. keptAlive holds
 * a reference to both from create() until freeObject(), which lets a removed dialog be shown
 * again. Delays and sequences capture the dialog weakly and skip it if it no longer exists.
 */
#include "engine/ui/XDialog.h"

#include <set>
#include <stdexcept>

#include "engine/CommonTime.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/Scale9Frame.h"
#include "platform/core/CallFunc.h"

namespace {

// Dialogs and their masks live from creation until freeObject, on screen or not.
std::set<platform::NodePtr>& keptAlive()
{
    static std::set<platform::NodePtr> nodes;
    return nodes;
}

}  // namespace

XDialogPtr XDialog::create(const std::string& icon)
{
    auto dialog = std::make_shared<XDialog>();
    dialog->background_ = createScale9Sprite(icon);
    if (!dialog->background_)
        throw std::runtime_error("dialog background frame not found: " + icon);
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->background_->setAnchorPoint({0.5f, 0.5f});
    dialog->addChild(dialog->background_);
    dialog->setContentSize(Common::getSpriteSize(*dialog->background_));
    Common::alignCenterWithNode(*dialog->background_, *dialog);
    dialog->masklayer_ = DialogMaskLayer::create(dialog);
    dialog->masklayer_->setVisible(false);
    dialog->setNodeEventEnabled(true);
    keptAlive().insert(dialog);
    keptAlive().insert(dialog->masklayer_);
    return dialog;
}

void XDialog::show(const platform::NodePtr& parent, const Callback& beforeShowCallback,
                   const Callback& afterShowCallback)
{
    if (beforeShowCallback)
        beforeShowCallback();
    // Detaches a dialog that is already shown so that it can be added again. It also switches
    // modal mode off, so the mask's flags must be applied after it.
    remove();
    masklayer_->setVisible(isShowMaskLayer_);
    masklayer_->setModalMode(isModalDialog_);
    masklayer_->setPosition(0, 0);
    // Both get the same z-order, so the mask is added first to lie beneath the dialog.
    parent->addChild(masklayer_, zorder_);
    parent->addChild(shared_from_this(), zorder_);
    // Tests whether an id was set, not what it contains. Without one, the dialog appears and the
    // callback runs before show() returns.
    if (!moveinAction_) {
        setVisible(true);
        if (afterShowCallback)
            afterShowCallback();
        return;
    }
    setVisible(false);
    std::weak_ptr<XDialog> self = std::static_pointer_cast<XDialog>(shared_from_this());
    Common::delayExecute([self, afterShowCallback] {
        if (auto dialog = self.lock())
            dialog->finishShow(afterShowCallback);
    }, 1e-07);
}

void XDialog::finishShow(const Callback& afterShowCallback)
{
    ActionPlayCommand command;
    command.ActionSequenceId = moveinAction_;
    command.delayPlayTime = moveinDelay_;
    std::weak_ptr<XDialog> self = std::static_pointer_cast<XDialog>(shared_from_this());
    // The dialog is still hidden here and the callback makes it visible. afterShowCallback runs
    // even if the dialog no longer exists by then.
    ActionOperator::instance().directPlayAction(*this, command, platform::CallFunc::create([self, afterShowCallback] {
        if (auto dialog = self.lock())
            dialog->setVisible(true);
        if (afterShowCallback)
            afterShowCallback();
    }));
}

void XDialog::close(const Callback& beforeCloseCallback, const Callback& afterCloseCallback)
{
    if (beforeCloseCallback)
        beforeCloseCallback();
    // Without a move-out sequence the dialog is detached before close() returns. With one, dialog
    // and mask stay attached while the callback is awaited, so isShow() still reports true.
    if (!moveoutAction_) {
        remove();
        if (afterCloseCallback)
            afterCloseCallback();
        return;
    }
    ActionPlayCommand command;
    command.ActionSequenceId = moveoutAction_;
    command.delayPlayTime = moveoutDelay_;
    std::weak_ptr<XDialog> self = std::static_pointer_cast<XDialog>(shared_from_this());
    ActionOperator::instance().directPlayAction(*this, command, platform::CallFunc::create([self, afterCloseCallback] {
        if (auto dialog = self.lock())
            dialog->remove();
        if (afterCloseCallback)
            afterCloseCallback();
    }));
}

void XDialog::remove()
{
    removeFromParent(false);
    masklayer_->removeFromParent(true);
    masklayer_->setModalMode(false);
}

void XDialog::setModalDialog(bool isModal)
{
    // Remembered for the next show(), since remove() clears the mask's modal mode.
    isModalDialog_ = isModal;
    masklayer_->setModalMode(isModal);
}

void XDialog::showMaskLayer(bool show)
{
    isShowMaskLayer_ = show;
    masklayer_->setVisible(show);
}

void XDialog::setBackgroundColor(const platform::Color3B& color) { background_->setColor(color); }
void XDialog::setMaskColor(const platform::Color3B& color) { masklayer_->setColor(color); }
void XDialog::setMaskOpacity(std::uint8_t opacity) { masklayer_->setOpacity(opacity); }

void XDialog::setSize(double width, double height)
{
    Common::setSize(*background_, width, height);
    Common::setSize(*this, width, height);
    // The centre has moved with the new size, so the background is placed again.
    Common::alignCenterWithNode(*background_, *this);
}

// Leaves the reference in keptAlive, unlike freeObject().
void XDialog::DestoryDialog() { removeFromParent(true); }

void XDialog::freeObject()
{
    masklayer_->removeFromParent(true);
    keptAlive().erase(masklayer_);
    removeFromParent(true);
    removeAllChildren(true);
    // Comes last because it may drop the last reference and destroy this object; no member may be
    // used after it.
    keptAlive().erase(shared_from_this());
}
