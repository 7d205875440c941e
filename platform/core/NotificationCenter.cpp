#include "platform/core/NotificationCenter.h"

#include <algorithm>
#include <utility>

#include "platform/core/CallbackGuard.h"

namespace platform {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter center;
  return center;
}

ObserverId NotificationCenter::addObserver(std::function<void(const std::string&)> observer) {
  const ObserverId id = nextId_++;
  observers_.push_back({id, std::move(observer)});
  return id;
}

void NotificationCenter::removeObserver(ObserverId id) {
  std::erase_if(observers_, [id](const Entry& e) { return e.id == id; });
}

void NotificationCenter::post(const std::string& name) {
  // Walk by id: observers removed during the post are skipped, ones added wait for the next post.
  const ObserverId last = nextId_;
  ObserverId next = 0;
  while (true) {
    auto it = std::lower_bound(observers_.begin(), observers_.end(), next,
                               [](const Entry& e, ObserverId key) { return e.id < key; });
    if (it == observers_.end() || it->id >= last) return;
    next = it->id + 1;
    const auto observer = it->observer;  // the entry may go away during the call
    runGuarded([&] { observer(name); });
  }
}

void NotificationCenter::removeAllObservers() { observers_.clear(); }

}  // namespace platform
