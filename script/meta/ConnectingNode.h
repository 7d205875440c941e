#pragma once

#include "platform/core/Node.h"
#include "script/shell/ModalLayer.h"

// The indicator shown while a social log-in or log-out is under way, the layout object
// "ConnectingNode" of the title: a modal layer that takes every touch below it, and a spinner.
class ConnectingNode {
public:
    static constexpr const char* LAYOUT_NAME = "ConnectingNode";
    static constexpr const char* SPIN_ACTION = "ConnectingAction";

    static ConnectingNode& create();
    // Null before create.
    static ConnectingNode* instance();

    // On parent1, the spinner centred on parent2.
    void show(const platform::NodePtr& parent1, const platform::NodePtr& parent2);
    void hide();
    bool isShown() const { return node_->getParent() != nullptr; }

    const platform::NodePtr& node() const { return node_; }
    const platform::NodePtr& sprite() const { return sprite_; }

    // For tests: forgets the indicator.
    static void resetInstance();

private:
    ConnectingNode() = default;

    platform::NodePtr node_;
    ModalLayerPtr masklayer_;
    platform::NodePtr sprite_;
};
