/*
 * Delivers named events to registered listeners, at once or after a delay. Each name has a record
 * of its listeners, pending timer ids and latest arguments, and registering a listener creates it.
 * Immediate posts, fired timers and platform notifications all meet in deliver, which calls the
 * listeners in registration order. init connects the platform notifications and has to run before
 * listeners register.
 */
#include "engine/EventCenter.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"
#include "platform/core/NotificationCenter.h"

#include <algorithm>
#include <memory>

namespace {

platform::Scheduler& scheduler() { return platform::Director::instance().getScheduler(); }

} // namespace

EventCenter& EventCenter::instance() {
    // Never destroyed: it outlives the notification centre and the scheduler it talks to.
    static EventCenter* center = new EventCenter;
    return *center;
}

EventCenter::~EventCenter() {
    // The observer's callback captures this object, so it must not outlive it.
    if (observer_) {
        platform::NotificationCenter::instance().removeObserver(*observer_);
    }
    cancelAll();
}

void EventCenter::init() {
    // A second call changes nothing; another observer would deliver each notification twice.
    if (observer_) {
        return;
    }
    // Listeners registered before the first init are dropped here.
    handler_.clear();
    observer_ = platform::NotificationCenter::instance().addObserver([this](const std::string& name) { deliver(name); });
}

void EventCenter::reset() {
    cancelAll();
    // A record's latest arguments may hold the last reference to a node whose destruction
    // unregisters listeners: the old records go only once the centre is empty again.
    const auto old = std::move(handler_);
    // A moved-from container may still hold elements, so it is emptied explicitly.
    handler_.clear();
    if (observer_) {
        platform::NotificationCenter::instance().removeObserver(*observer_);
        // init returns early while an observer is set, so the old one must be cleared first. A
        // centre that was never initialised stays that way.
        observer_.reset();
        init();
    }
}

void EventCenter::cancelAll() {
    for (auto& [name, record] : handler_) {
        for (const platform::TimerId id : record.events) {
            scheduler().cancel(id);
        }
        record.events.clear();
    }
}

// A listener's error ends this delivery only; the poster carries on.
void EventCenter::deliver(const std::string& name) {
    platform::runGuarded([&] { eventReceiver(name); });
}

EventCenter::Record* EventCenter::find(const std::string& name) {
    const auto found = handler_.find(name);
    return found == handler_.end() ? nullptr : &found->second;
}

void EventCenter::registerListener(const std::string& name, Responder responder, const std::string& key,
                                   Function function) {
    // Duplicates are kept: registering the same responder and key twice means two calls per event.
    handler_[name].listeners.push_back({responder, key, std::move(function)});
}

void EventCenter::unregisterListener(const std::string& name, Responder responder, const std::string& key) {
    Record* record = find(name);
    if (!record) {
        return;
    }
    auto& listeners = record->listeners;
    const auto found = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& listener) {
        return listener.responder == responder && listener.key == key;
    });
    if (found != listeners.end()) {
        // Removes one match only, so each registration needs its own removal. The record stays
        // even without listeners, and later posts still store their arguments in it.
        listeners.erase(found);
    }
}

void EventCenter::clearEventQueue(const std::string& name) {
    Record* record = find(name);
    if (!record) {
        return;
    }
    for (const platform::TimerId id : record->events) {
        scheduler().cancel(id);
    }
    record->events.clear();
}

// Replaces what is pending: a post with delay 2 followed by one with delay 1 leaves only the
// second. postEventWithoutClear would keep both.
void EventCenter::postEvent(const std::string& name, double delay, Args args) {
    clearEventQueue(name);
    postEventWithoutClear(name, delay, std::move(args));
}

void EventCenter::postEventWithoutClear(const std::string& name, double delay, Args args) {
    Record* record = find(name);
    // A name that never had a listener has no record, so its post is dropped, arguments included.
    if (!record) {
        return;
    }
    // Listeners run before this call returns. The stored arguments stay in the record, and a later
    // platform notification of the same name passes them on again.
    if (delay == 0) {
        record->args = std::move(args);
        deliver(name);
        return;
    }
    // The timer needs its own id to leave the pending set; the id is known only after scheduling.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = scheduler().scheduleOnce([this, name, id, args = std::move(args)] { deliverLater(name, *id, args); }, delay);
    record->events.push_back(*id);
}

void EventCenter::deliverLater(const std::string& name, platform::TimerId id, const Args& args) {
    Record* record = find(name);
    if (!record) {
        return;
    }
    // The id leaves the pending set before delivery, so a listener that posts the same event again
    // does not cancel the timer now firing, and pendingCount no longer includes it.
    std::erase(record->events, id);
    record->args = args;
    deliver(name);
}

void EventCenter::eventReceiver(const std::string& name) {
    Record* record = find(name);
    if (!record) {
        return;
    }
    static const Args none;
    // Indexed because a listener may register another one and move the list's storage. The size is
    // read again each round, so the newcomer is called in this same delivery.
    for (std::size_t position = 0; position < record->listeners.size(); ++position) {
        // A copy: the listener may unregister itself while it runs.
        const Function function = record->listeners[position].function;
        // Copied for each call, since a listener that posts this event immediately replaces the
        // stored arguments while its own are still in use.
        const Args args = record->args ? *record->args : none;
        function(args);
    }
}

// Applies the action to one event's timers, or to those of all events when no name is given. An
// unknown name does nothing.
template <class Action>
void EventCenter::forPending(const std::optional<std::string>& name, Action action) {
    if (name) {
        if (Record* record = find(*name)) {
            std::for_each(record->events.begin(), record->events.end(), action);
        }
        return;
    }
    for (auto& [recordName, record] : handler_) {
        std::for_each(record.events.begin(), record.events.end(), action);
    }
}

// Touches only timers already pending; immediate posts and later delayed ones run as usual.
void EventCenter::pauseEvent(const std::optional<std::string>& name) {
    forPending(name, [](platform::TimerId id) { scheduler().pause(id); });
}

void EventCenter::resumeEvent(const std::optional<std::string>& name) {
    forPending(name, [](platform::TimerId id) { scheduler().resume(id); });
}

// Paused timers still count, because pausing leaves their ids in the record.
std::size_t EventCenter::pendingCount(const std::string& name) const {
    const auto found = handler_.find(name);
    return found == handler_.end() ? 0 : found->second.events.size();
}
