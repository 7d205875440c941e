#pragma once

#include <memory>

#include "engine/NodeExtend.h"
#include "platform/core/Layer.h"

// A layer for development tools, made once; it logs when it enters the scene and
// when it is cleaned up.
class DebugLayer : public NodeExtend<platform::Layer> {
public:
    static std::shared_ptr<DebugLayer> getInstance();

protected:
    void onNodeEnter() override;
    void onNodeCleanup() override;
};
