#pragma once

#include <memory>

#include "engine/LayerExtend.h"
#include "platform/core/LayerColor.h"

class DialogMaskLayer;
using DialogMaskLayerPtr = std::shared_ptr<DialogMaskLayer>;

// The screen-sized colour mask under a dialog. While modal it claims and swallows
// every touch that reaches it, visible or not; its priority is minus its draw-order
// key, so the dialog's own buttons, one level deeper, are served first.
class DialogMaskLayer : public LayerExtend<platform::LayerColor> {
public:
    // Black at opacity 128, screen-sized, modal, node events on.
    static DialogMaskLayerPtr create(const platform::NodePtr& owner);

    void setOwner(const platform::NodePtr& owner) { owner_ = owner; }
    void setModalMode(bool isModal) { isModal_ = isModal; }
    bool isModal() const { return isModal_; }
    std::optional<int> getRegisteredPriority() const { return priority_; }

    using LayerExtend<platform::LayerColor>::LayerExtend;

protected:
    void onNodeEnter() override;
    void onNodeExit() override;
    bool onTouchBegan(float x, float y) override;

private:
    bool isModal_ = true;
    std::weak_ptr<platform::Node> owner_;
    std::optional<int> priority_;
};
