/*
 * Makes the layer on the first call, with node events switched on once there, and hands every
 * later caller the same instance.
 */
#include "engine/ui/DebugLayer.h"

#include "engine/XLog.h"

std::shared_ptr<DebugLayer> DebugLayer::getInstance()
{
    // Kept for the whole run, like every single-instance module.
    static auto* single = new std::shared_ptr<DebugLayer>([] {
        auto layer = std::make_shared<DebugLayer>();
        layer->setNodeEventEnabled(true);
        return layer;
    }());
    return *single;
}

void DebugLayer::onNodeEnter() { XLog::info("DebugLayer onEnter"); }

void DebugLayer::onNodeCleanup() { XLog::info("DebugLayer cleanup"); }
