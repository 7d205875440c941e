#include "script/level/ActionQueue.h"

void ActionQueue::push(Entry action)
{
    state_.actions.push_back(std::move(action));
    owner_.setUpdateIdle(false);
}

// Emptied in place: a fresh deque would allocate, and views are cleared whenever they leave the board.
void ActionQueue::clear()
{
    state_.actions.clear();
    state_.current.reset();
    owner_.setUpdateIdle(true);
}

ActionQueue::State ActionQueue::take()
{
    State taken = std::move(state_);
    clear();
    return taken;
}

void ActionQueue::restore(State state)
{
    state_ = std::move(state);
    syncIdle();
}

bool ActionQueue::step(double dt)
{
    const bool stepped = stepOnce(dt);
    syncIdle();
    return stepped;
}

bool ActionQueue::stepOnce(double dt)
{
    if (isIdle())
        return false;
    if (!state_.current) {
        state_.current = std::move(state_.actions.front());
        state_.actions.pop_front();
        // Hold the action: its start may clear or refill this queue.
        const Entry starting = *state_.current;
        if (auto* frame = std::get_if<XCustomActionPtr>(&starting))
            (*frame)->startWithTarget(owner_);
        else
            owner_.runAction(std::get<platform::ActionPtr>(starting));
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
