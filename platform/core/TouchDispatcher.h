#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

struct Touch {
  Vec2 location;          // screen space
  Vec2 previousLocation;  // screen space
  int id = 0;
};

struct TouchListener {
  int priority = 0;                           // lower numbers are served first; ties in registration order
  bool swallow = false;                       // a claimed touch goes to no later listener
  std::function<bool(const Touch&)> onBegan;  // true claims the touch
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;
using BackKeyListenerId = std::uint64_t;

// One touch at a time. Listeners are asked in priority order when a touch begins; every listener
// that claims it gets its moved, ended or cancelled events, and a swallowing claimer ends the
// search. Adding or removing listeners from inside a handler is safe: a listener removed during a
// dispatch gets no further events, one added joins from the next touch.
class TouchDispatcher {
 public:
  // Adding a listener twice has no effect; a null listener is ignored.
  void addListener(TouchListenerPtr listener);
  void removeListener(const TouchListenerPtr& listener);
  bool hasListener(const TouchListenerPtr& listener) const;

  // Fed by the input pump (and by tests). Events with no touch in progress are ignored, as is a
  // second touch beginning while one is in progress.
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  bool isTouchActive() const { return active_; }

  // Back key listeners are all called, in registration order.
  BackKeyListenerId addBackKeyListener(std::function<void()> listener);
  void removeBackKeyListener(BackKeyListenerId id);
  void backKeyPressed();

  void reset();

 private:
  struct Entry {
    TouchListenerPtr listener;
    std::uint64_t order;
  };
  struct BackKeyEntry {
    BackKeyListenerId id;
    std::function<void()> listener;
  };

  void deliver(const std::function<void(const Touch&)> TouchListener::*handler);

  std::vector<Entry> listeners_;
  std::vector<TouchListenerPtr> claimers_;
  std::uint64_t nextOrder_ = 0;
  Touch touch_;
  bool active_ = false;
  std::vector<BackKeyEntry> backKeyListeners_;
  BackKeyListenerId nextBackKeyId_ = 1;
};

}  // namespace platform
