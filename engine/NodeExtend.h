#pragma once

#include "platform/core/Node.h"

// Base of every node class of the game, over any engine node type (plain node, sprite, clipping
// node, ...). Two switches decide which of the game's hooks the engine calls:
// - setNodeEventEnabled: onNodeEnter / onNodeExit / onNodeCleanup when the node enters or leaves
//   the running scene or is cleaned up;
// - setScheduleUpdateEnable: onUpdate(dt) once a frame.
// The engine's own onEnter / onExit / onCleanup keep their bookkeeping; a class overrides the hooks.
template <class Base = platform::Node>
class NodeExtend : public Base {
public:
    using Base::Base;

    void setNodeEventEnabled(bool enabled) { nodeEvents_ = enabled; }
    bool isNodeEventEnabled() const { return nodeEvents_; }

    void setScheduleUpdateEnable(bool enabled) {
        if (enabled) {
            this->scheduleUpdate();
        } else {
            this->unscheduleUpdate();
        }
    }

    void onEnter() override {
        Base::onEnter();
        if (nodeEvents_) {
            onNodeEnter();
        }
    }
    void onExit() override {
        Base::onExit();
        if (nodeEvents_) {
            onNodeExit();
        }
    }
    void onCleanup() override {
        Base::onCleanup();
        if (nodeEvents_) {
            onNodeCleanup();
        }
    }
    void update(double dt) override {
        Base::update(dt);
        onUpdate(dt);
    }

protected:
    virtual void onNodeEnter() {}
    virtual void onNodeExit() {}
    virtual void onNodeCleanup() {}
    virtual void onUpdate(double /*dt*/) {}

private:
    bool nodeEvents_ = false;
};
