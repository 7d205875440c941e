#pragma once

#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "script/shell/ModalLayer.h"

#include <memory>

// The connecting indicator, shown while a log-in or log-out is under way: a modal layer that
// takes every touch below it, and a spinning sprite. Built once from the title's layout objects.
class ConnectingNode {
public:
    static constexpr const char* LAYOUT_OBJECT = "ConnectingNode";
    static constexpr const char* MASK_LAYER = "ConnectingLayer";
    static constexpr const char* SPRITE = "ConnectingSprite";
    static constexpr const char* SPIN_SEQUENCE = "ConnectingAction";

    // Builds the single indicator, off the screen; later calls return it.
    static ConnectingNode& create();
    // Null before it is built.
    static ConnectingNode* instance();

    // On parent1, with the spinner at the centre of parent2's size.
    void show(const platform::NodePtr& parent1, const platform::NodePtr& parent2);
    void hide();
    bool isShowing() const { return node_->getParent() != nullptr; }

    const platform::NodePtr& node() const { return node_; }
    const ModalLayerPtr& maskLayer() const { return masklayer_; }
    const platform::SpritePtr& sprite() const { return sprite_; }

    // For tests: drops the indicator.
    static void reset();

    ConnectingNode();

private:
    platform::NodePtr node_;
    ModalLayerPtr masklayer_;
    platform::SpritePtr sprite_;
};
