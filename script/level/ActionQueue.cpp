#include "script/level/ActionQueue.h"

ActionQueue::State ActionQueue::take()
{
    State taken = std::move(state_);
    state_ = State{};
    return taken;
}

bool ActionQueue::step(platform::Node& owner, double dt)
{
    if (isIdle())
        return false;
    if (!state_.current) {
        state_.current = std::move(state_.actions.front());
        state_.actions.pop_front();
        // Hold the action: its start may clear or refill this queue.
        const Entry starting = *state_.current;
        if (auto* frame = std::get_if<XCustomActionPtr>(&starting))
            (*frame)->startWithTarget(owner);
        else
            owner.runAction(std::get<platform::ActionPtr>(starting));
        if (!state_.current || *state_.current != starting)
            return std::holds_alternative<XCustomActionPtr>(starting);
    }
    // Hold the running action: its own step may clear or refill this queue.
    const Entry running = *state_.current;
    bool finished = false;
    bool stepped = false;
    if (const auto* frame = std::get_if<XCustomActionPtr>(&running)) {
        finished = (*frame)->update(dt).value_or(false);
        stepped = true;
    } else {
        finished = std::get<platform::ActionPtr>(running)->isDone();
    }
    if (finished && state_.current && *state_.current == running)
        state_.current.reset();
    return stepped;
}
