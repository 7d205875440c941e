#pragma once

#include "engine/ui/XCustomAction.h"

#include "platform/core/Action.h"
#include "platform/core/Node.h"

#include <deque>
#include <optional>
#include <variant>

// A view's first-in, first-out queue of per-frame and engine actions, run one after another on
// the view, at most one start per frame. The queue owns a reference to every action it holds.
// The view's update does nothing but step the queue, so the queue keeps the view's update idle
// while it is empty: most views on a board wait most of the time.
class ActionQueue {
public:
    using Entry = std::variant<XCustomActionPtr, platform::ActionPtr>;

    // The waiting actions and the running one, taken out and put back as one piece.
    struct State {
        std::deque<Entry> actions;
        std::optional<Entry> current;
    };

    explicit ActionQueue(platform::Node& owner) : owner_(owner) { owner_.setUpdateIdle(true); }
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    void push(Entry action);
    // One frame step on the owner. True when a per-frame action was stepped in it.
    bool step(double dt);
    // Drops the queue and the running action; a dropped engine action runs on unobserved.
    void clear();
    bool isIdle() const { return state_.actions.empty() && !state_.current; }
    std::size_t waiting() const { return state_.actions.size(); }

    State take();
    void restore(State state);

private:
    bool stepOnce(double dt);
    void syncIdle() { owner_.setUpdateIdle(isIdle()); }

    platform::Node& owner_;
    State state_;
};
