#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Node.h"

// Actions the game advances itself, one frame at a time, from a node's action
// queue: started once with its node, then updated with each frame time until it
// reports finished. Before the start an update does nothing and reports nothing.
class XCustomAction {
public:
    static constexpr const char* TYPE = "customAction";

    virtual ~XCustomAction() = default;
    const char* type() const { return TYPE; }

    virtual void startWithTarget(platform::Node& node);
    // Finished or not; nothing before the start.
    std::optional<bool> update(double dt);
    bool isDone() const { return done_; }

protected:
    // The effect of one frame; returns whether the action is finished.
    virtual bool step(double dt) = 0;
    platform::Node& target() const { return *target_.lock(); }
    bool targetAlive() const { return !target_.expired(); }

private:
    std::weak_ptr<platform::Node> target_;
    bool started_ = false;
    bool done_ = false;
};

using XCustomActionPtr = std::shared_ptr<XCustomAction>;

// Straight move over a duration, from wherever the node stands at the start.
class XMoveTo : public XCustomAction {
public:
    static std::shared_ptr<XMoveTo> create(double duration, float x, float y);
    void startWithTarget(platform::Node& node) override;
    // Whether less than the time remains.
    bool willCompleteAfter(double time) const { return duration_ - elapsed_ < time; }
    XMoveTo(double duration, platform::Vec2 end) : duration_(duration), end_(end) {}

private:
    bool step(double dt) override;
    double duration_;
    platform::Vec2 end_;
    platform::Vec2 start_;
    double elapsed_ = 0;
};

class XScaleTo : public XCustomAction {
public:
    static std::shared_ptr<XScaleTo> create(double duration, float scaleX, float scaleY);
    void startWithTarget(platform::Node& node) override;
    XScaleTo(double duration, float scaleX, float scaleY) : duration_(duration), endX_(scaleX), endY_(scaleY) {}

private:
    bool step(double dt) override;
    double duration_;
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
    double elapsed_ = 0;
};

class XDelayTime : public XCustomAction {
public:
    static std::shared_ptr<XDelayTime> create(double duration);
    explicit XDelayTime(double duration) : duration_(duration) {}

private:
    bool step(double dt) override;
    double duration_;
    double elapsed_ = 0;
};

// Calls its function once, at the start.
class XCallFunc : public XCustomAction {
public:
    static std::shared_ptr<XCallFunc> create(std::function<void()> function);
    void startWithTarget(platform::Node& node) override;
    explicit XCallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
    bool step(double) override { return true; }
    std::function<void()> function_;
};

class XRemoveSelf : public XCustomAction {
public:
    static std::shared_ptr<XRemoveSelf> create(bool cleanup);
    void startWithTarget(platform::Node& node) override;
    explicit XRemoveSelf(bool cleanup) : cleanup_(cleanup) {}

private:
    bool step(double) override { return true; }
    bool cleanup_;
};

// Moves by a fixed step per update (not per second) and snaps to the end point
// once within one step of it.
class XMoveBy : public XCustomAction {
public:
    static std::shared_ptr<XMoveBy> create(float stepX, float stepY, float endX, float endY);
    XMoveBy(platform::Vec2 step, platform::Vec2 end) : step_(step), end_(end) {}

private:
    bool step(double dt) override;
    platform::Vec2 step_;
    platform::Vec2 end_;
};
