#pragma once

#include "engine/ui/XCustomAction.h"

#include "platform/core/Action.h"
#include "platform/core/Node.h"

#include <deque>
#include <optional>
#include <variant>

// A view's first-in, first-out queue of per-frame and engine actions, run one after another on
// the view, at most one start per frame. The queue owns a reference to every action it holds.
class ActionQueue {
public:
    using Entry = std::variant<XCustomActionPtr, platform::ActionPtr>;

    // The waiting actions and the running one, taken out and put back as one piece.
    struct State {
        std::deque<Entry> actions;
        std::optional<Entry> current;
    };

    void push(Entry action) { state_.actions.push_back(std::move(action)); }
    // One frame step on the owner. True when a per-frame action was stepped in it.
    bool step(platform::Node& owner, double dt);
    // Drops the queue and the running action; a dropped engine action runs on unobserved.
    void clear() { state_ = State{}; }
    bool isIdle() const { return state_.actions.empty() && !state_.current; }
    std::size_t waiting() const { return state_.actions.size(); }

    State take();
    void restore(State state) { state_ = std::move(state); }

private:
    State state_;
};
