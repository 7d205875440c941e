/*
 * Shows one failure message with an OK button over a touch shield. create collects the parts from
 * the layout and wires the button, show raises the shield and plays the opening sequence, and
 * close drops the shield and plays the hiding one. referenceCounter_ is 0 or 1 and pairs each
 * shield added with one removed.
 */
#include "script/meta/ConnectFailedDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutMarks.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/ShieldLayer.h"

namespace {

std::unique_ptr<ConnectFailedDialog>& single()
{
    static auto* dialog = new std::unique_ptr<ConnectFailedDialog>;
    return *dialog;
}

}  // namespace

ConnectFailedDialog& ConnectFailedDialog::create()
{
    if (single())
        return *single();
    const std::string owner = "connection-failed dialog";
    std::unique_ptr<ConnectFailedDialog> dialog(new ConnectFailedDialog);
    dialog->dialog_ = layoutObject(LAYOUT_NAME, owner);
    dialog->dialog_->setVisible(false);
    const ButtonPtr ok = layoutObject<Button>("FailedOKButton", owner);
    ShieldLayer::addButtonPriority(*ok);
    ok->setClickupCallback([](const std::any&, float, float) { close(); });
    dialog->failedReasonLabel_ = layoutObject<StrokeTTFFont>("FailedReasonLabel", owner);
    // This text stays until setReason replaces it; show does not restore it.
    dialog->failedReasonLabel_->setString(FAILED_TEXT);
    dialog->blacklayer_ = layoutObject("StartBlackLayer", owner);
    dialog->blacklayer_->setVisible(false);
    // Stored last, so a part missing from the layout throws without leaving a half-built dialog.
    single() = std::move(dialog);
    return *single();
}

ConnectFailedDialog* ConnectFailedDialog::instance() { return single().get(); }

void ConnectFailedDialog::show(const platform::NodePtr& parent)
{
    if (referenceCounter_ > 0 || !parent)
        return;
    referenceCounter_ = 1;
    // close leaves the dialog attached to its old parent, so it is detached before it is added
    // again.
    dialog_->removeFromParent(false);
    // Stops a hide that may still be running, which would otherwise play on against the new show.
    dialog_->stopAllActions();
    ShieldLayer::addShieldLayer(parent, true);
    parent->addChild(dialog_, LayoutMarks::of(*dialog_).zorder.value_or(0));
    SequencePlayer::play(*dialog_, SHOW_ACTION);
}

void ConnectFailedDialog::close()
{
    ConnectFailedDialog* self = instance();
    // A second close returns here and takes no further shield away.
    if (!self || self->referenceCounter_ <= 0)
        return;
    --self->referenceCounter_;
    ShieldLayer::removeShieldLayer();
    SequencePlayer::play(*self->dialog_, HIDE_ACTION, 0, [] {
        if (ConnectFailedDialog* dialog = instance())
            dialog->blacklayer_->setVisible(false);
    });
}

void ConnectFailedDialog::resetInstance() { single().reset(); }
