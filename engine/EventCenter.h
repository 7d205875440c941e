#pragma once

#include "platform/core/NotificationCenter.h"
#include "platform/core/Scheduler.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Named events between the game's modules.
//
// Arguments: an ordered std::vector<std::any>; an empty std::any is an absent argument and keeps
// its place. A delayed post copies its arguments; data that must be filled in after the post is
// passed as a std::shared_ptr and so shared. Listener identity: a responder pointer (nullptr for none) plus a listener key text
// (usually the handler's name); unregister removes the first listener whose responder and key both
// match. The function itself is not compared.
//
// Delivery rules:
// - A post with delay 0 delivers inside the post to every listener in registration order (a
//   duplicate registration is called once per registration). A notice that native code posts on
//   the notification centre is delivered the same way, with the name's latest arguments.
// - Any other delay makes a one-shot timer: delivered once on a later frame, never inside the post.
// - postEvent first cancels the name's pending delayed posts (paused ones too);
//   postEventWithoutClear leaves them.
// - A name nobody registered is dropped, also for listeners registered later.
// - During a delivery the walk goes by position: a listener that unregisters itself makes the one
//   behind it miss this delivery; a listener registered meanwhile is called in it; a nested post at
//   once runs a whole delivery first, and later listeners then see the new arguments.
// - A listener that throws ends its delivery; the error goes to the error trap and the poster
//   carries on.
class EventCenter {
public:
    using Args = std::vector<std::any>;
    using Responder = const void*;
    using Function = std::function<void(const Args& args)>;

    static EventCenter& instance();

    EventCenter() = default;
    ~EventCenter();
    EventCenter(const EventCenter&) = delete;
    EventCenter& operator=(const EventCenter&) = delete;

    // Once: observes the notification centre. Later calls do nothing.
    void init();
    bool isInited() const { return observer_.has_value(); }
    // For tests: forgets every name and cancels every pending post; observes the notification
    // centre afresh (a director reset drops its observers).
    void reset();

    void registerListener(const std::string& name, Responder responder, const std::string& key, Function function);
    void unregisterListener(const std::string& name, Responder responder, const std::string& key);

    void clearEventQueue(const std::string& name);
    void postEvent(const std::string& name, double delay, Args args = {});
    void postEventWithoutClear(const std::string& name, double delay, Args args = {});

    // Pending delayed posts of the name, or of every name when none is given.
    void pauseEvent(const std::optional<std::string>& name = std::nullopt);
    void resumeEvent(const std::optional<std::string>& name = std::nullopt);

    // Delivers the name with its latest arguments; nothing for a name without record.
    void eventReceiver(const std::string& name);

    // Number of the name's pending delayed posts.
    std::size_t pendingCount(const std::string& name) const;

private:
    struct Listener {
        Responder responder;
        std::string key;
        Function function;
    };
    struct Record {
        std::vector<Listener> listeners;
        std::vector<platform::TimerId> events;
        std::optional<Args> args;
    };

    Record* find(const std::string& name);
    void deliverLater(const std::string& name, platform::TimerId id, const Args& args);
    void deliver(const std::string& name);
    void cancelAll();
    template <class Action>
    void forPending(const std::optional<std::string>& name, Action action);

    std::unordered_map<std::string, Record> handler_;
    std::optional<platform::ObserverId> observer_;
};
