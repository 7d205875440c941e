/*
 * Routes one touch at a time, and the back key, to registered listeners. The start of a touch is
 * offered in priority order, and the listeners that accept it are kept in claimers_; moves, the
 * end or a cancel then reach only those, through deliver. Handlers may change the lists while a
 * dispatch runs, so the loops walk copies or search the live list again after each call.
 */
#include "platform/core/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/core/CallbackGuard.h"

namespace platform {

void TouchDispatcher::addListener(TouchListenerPtr listener) {
  if (!listener || hasListener(listener)) return;
  listeners_.push_back({std::move(listener), nextOrder_++});
}

void TouchDispatcher::removeListener(const TouchListenerPtr& listener) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.listener == listener; });
  // The claim has to go too, because deliver looks in claimers_ to decide who still gets the
  // event.
  std::erase(claimers_, listener);
}

bool TouchDispatcher::hasListener(const TouchListenerPtr& listener) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Entry& e) { return e.listener == listener; });
}

void TouchDispatcher::touchBegan(Vec2 location) {
  if (active_) return;
  active_ = true;
  touch_ = {location, location, 0};
  claimers_.clear();
  // Priorities are read now, so a listener may change its priority between touches.
  std::vector<Entry> ordered = listeners_;
  std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& l, const Entry& r) {
    return l.listener->priority != r.listener->priority ? l.listener->priority < r.listener->priority
                                                        : l.order < r.order;
  });
  for (const Entry& entry : ordered) {
    if (!active_) return;  // a handler cancelled the touch
    const TouchListenerPtr& listener = entry.listener;
    // The loop walks a copy, so a listener removed by an earlier handler is found out only by
    // asking the live list.
    if (!hasListener(listener) || !listener->onBegan) continue;
    bool claimed = false;
    runGuarded([&] { claimed = listener->onBegan(touch_); });
    // Asked again because onBegan may have removed its own listener, which must not become a
    // claimer then.
    if (!claimed || !hasListener(listener)) continue;
    claimers_.push_back(listener);
    if (listener->swallow) return;
  }
}

void TouchDispatcher::deliver(const std::function<void(const Touch&)> TouchListener::*handler) {
  // Both are copied: a handler may change claimers_, and every receiver should see the same touch
  // even if a handler feeds in another event.
  const std::vector<TouchListenerPtr> receivers = claimers_;
  const Touch touch = touch_;
  for (const TouchListenerPtr& listener : receivers) {
    // Skip listeners removed by an earlier handler of this event.
    if (std::find(claimers_.begin(), claimers_.end(), listener) == claimers_.end()) continue;
    const auto& callback = (*listener).*handler;
    if (callback) runGuarded([&] { callback(touch); });
  }
}

void TouchDispatcher::touchMoved(Vec2 location) {
  if (!active_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  deliver(&TouchListener::onMoved);
}

void TouchDispatcher::touchEnded(Vec2 location) {
  if (!active_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  deliver(&TouchListener::onEnded);
  // Ends the touch only after delivery, so handlers of this event still find it active and cannot
  // begin a new one.
  active_ = false;
  claimers_.clear();
}

void TouchDispatcher::touchCancelled() {
  if (!active_) return;
  deliver(&TouchListener::onCancelled);
  active_ = false;
  claimers_.clear();
}

BackKeyListenerId TouchDispatcher::addBackKeyListener(std::function<void()> listener) {
  const BackKeyListenerId id = nextBackKeyId_++;
  backKeyListeners_.push_back({id, std::move(listener)});
  return id;
}

void TouchDispatcher::removeBackKeyListener(BackKeyListenerId id) {
  std::erase_if(backKeyListeners_, [id](const BackKeyEntry& e) { return e.id == id; });
}

void TouchDispatcher::backKeyPressed() {
  // Walk by id: listeners removed meanwhile are skipped, ones added wait for the next press.
  const BackKeyListenerId last = nextBackKeyId_;
  BackKeyListenerId next = 0;
  while (true) {
    // Ids grow and entries are appended, so the list stays sorted by id and can be searched afresh
    // each turn. With ids 1, 2 and 3, if listener 1 removes 2 and adds 4, last is 4 and the walk
    // calls 1, then 3, then stops.
    auto it = std::lower_bound(backKeyListeners_.begin(), backKeyListeners_.end(), next,
                               [](const BackKeyEntry& e, BackKeyListenerId key) { return e.id < key; });
    if (it == backKeyListeners_.end() || it->id >= last) return;
    next = it->id + 1;
    // Copied so that a listener can remove its own entry while it runs.
    const auto listener = it->listener;
    runGuarded(listener);
  }
}

void TouchDispatcher::reset() {
  listeners_.clear();
  claimers_.clear();
  active_ = false;
  // The id counter is not set back, so an id from before the reset cannot match a listener added
  // later.
  backKeyListeners_.clear();
}

}  // namespace platform
