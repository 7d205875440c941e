#pragma once

#include "engine/LayerExtend.h"
#include "platform/core/LayerColor.h"

#include <memory>

class ModalLayer;
using ModalLayerPtr = std::shared_ptr<ModalLayer>;

// The counted modal mask every dialog raises while it shows: a screen-size layer with a
// translucent black backdrop that swallows every touch that reaches it. Several dialogs may hold
// it at once; it leaves the screen when the last holder lets go. Masks live for the run.
class ModalLayer : public LayerExtend<platform::Layer> {
public:
    static constexpr const char* SHARED_MASK_NAME = "startSceneMaskLayer";
    static constexpr std::uint8_t BACKDROP_OPACITY = 180;

    // A mask in the place of a layout layer: it takes the layer's name (in the name pool too),
    // tag, geometry and children, and its place in the parent. Counter 0; kept alive for the run.
    static ModalLayerPtr extend(const platform::NodePtr& layer);

    // Readies the title layout's mask object as the one shared mask: visible, screen-sized, with
    // its backdrop, taken out of the layout. Later calls return the mask made first.
    static ModalLayerPtr prepareShared(const platform::NodePtr& layoutObject);
    // The shared mask; null before the title scene prepared it.
    static ModalLayerPtr shared();
    // For tests: forgets the shared mask, so the next title prepares its own.
    static void resetShared();

    // True from the moment a mask enters the screen until one leaves it.
    static bool isShow() { return isShowing; }

    void addBlackBottom();
    // One more holder: moves the mask onto parent at draw order 0 (leaving and re-entering the
    // screen, so its touch priority follows the new place). The backdrop shows unless asked not to.
    void addToParentNode(const platform::NodePtr& parent, bool isRemoveBlackLayer = false);
    // One holder fewer; at none the mask is detached. The count never goes below zero, so a
    // stray release cannot make a later hold leave the mask off the screen.
    void removeFromParent(bool isCleanup = false);

    int getReferenceCounter() const { return referenceCounter_; }
    const platform::LayerColorPtr& getColorLayer() const { return colorLayer_; }

    ModalLayer() = default;

protected:
    void onNodeEnter() override;
    void onNodeExit() override;
    bool onTouchBegan(float x, float y) override;

private:
    static inline bool isShowing = false;

    int referenceCounter_ = 0;
    platform::LayerColorPtr colorLayer_;
};
